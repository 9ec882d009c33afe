#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Game/Tweens/PropertyTween.h"

// A colour tween with a palette: ChangeColor_Lerp(i) makes entry i the lerp state and starts a run.
template <class Owner>
class PaletteColorTween : public PropertyTween<Engine::Color, Owner, &Owner::Color, &Owner::SetColor> {
public:
    void SetColors(std::vector<Engine::Color> colors) { _colors = std::move(colors); }

    // An index outside the palette is a data error: logged, nothing starts.
    void ChangeColor_Lerp(int colorIndex) {
        if (colorIndex < 0 || colorIndex >= static_cast<int>(_colors.size())) {
            Engine::Log::Error("Colour index " + std::to_string(colorIndex) + " is outside the palette of " +
                                   std::to_string(_colors.size()),
                               this);
            return;
        }
        this->_lerp = _colors[static_cast<std::size_t>(colorIndex)];
        this->StartTween_ToLerp();
    }

protected:
    template <class Kind>
    static void RegisterPalette(Engine::TypeBuilder<Kind> type, const char* owner) {
        PaletteColorTween::PropertyTween::template RegisterFields<Kind>(type, owner, "color_Lerp", "color_Base");
        Engine::TypeBuilder<PaletteColorTween> self(type);
        self.Field("colors", &PaletteColorTween::_colors);
    }

private:
    std::vector<Engine::Color> _colors;
};
