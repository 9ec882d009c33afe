#pragma once

#include "Engine/UI/Text.h"
#include "Game/Tweens/PaletteColorTween.h"

// Tweens a text label's colour, toward a stored colour or an entry of its palette.
class TextColorLerp_Tween : public PaletteColorTween<Engine::UI::Text> {
public:
    static void Register(Engine::TypeBuilder<TextColorLerp_Tween> type);
};
