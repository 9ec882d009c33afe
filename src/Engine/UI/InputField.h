#pragma once

#include <string>

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

// A text input line. Typing goes through Type (while it takes input); code sets the text with
// or without notification. Submit ends an edit and raises OnEndEdit with the text.
class InputField : public Selectable {
public:
    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // The player typing: appends while the field takes input; false otherwise.
    bool Type(std::string_view characters);
    // The player ends the edit (Return): raises OnEndEdit while the field takes input.
    bool Submit();

    UIEvent<std::string>& OnValueChanged() noexcept { return _onValueChanged; }
    UIEvent<std::string>& OnEndEdit() noexcept { return _onEndEdit; }

    static void Register(Engine::TypeBuilder<InputField> type);

private:
    void Set(std::string text, bool notify);

    std::string _text;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
};

} // namespace Engine::UI
