#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

struct DropdownOption {
    std::string text;
    std::shared_ptr<Engine::Sprite> image;

    static void Register(Engine::TypeBuilder<DropdownOption> type) {
        type.Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
    }
};

// A list of options with one chosen. The value is held within the options (0 when there are
// none) and the change event is raised only when it really changes.
class Dropdown : public Selectable {
public:
    const std::vector<DropdownOption>& Options() const noexcept { return _options; }
    // Replacing the options clamps the value without notifying (like the value setter without
    // notification); call RefreshShownValue to show the chosen text.
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const noexcept { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option's text in the caption (empty with no options).
    void RefreshShownValue();

    std::shared_ptr<Engine::UI::Text> CaptionText() const { return _captionText.lock(); }
    void SetCaptionText(const std::shared_ptr<Engine::UI::Text>& text) { _captionText = text; }

    UIEvent<int>& OnValueChanged() noexcept { return _onValueChanged; }

    static void Register(Engine::TypeBuilder<Dropdown> type);

private:
    void Set(int value, bool notify);
    int Clamp(int value) const noexcept;

    std::vector<DropdownOption> _options;
    int _value = 0;
    std::weak_ptr<Engine::UI::Text> _captionText;
    UIEvent<int> _onValueChanged;
};

} // namespace Engine::UI
