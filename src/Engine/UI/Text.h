#pragma once

#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// A UI text. Rich-text tags ("<color=#FF2400>", "<b>") are kept in the text as written; the
// renderer interprets them when RichText() is on.
class Text : public Graphic {
public:
    // Named GetText because a member cannot share the class's name.
    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    bool RichText() const noexcept { return _richText; }
    void SetRichText(bool richText) noexcept { _richText = richText; }

    static void Register(Engine::TypeBuilder<Text> type);

private:
    std::string _text;
    bool _richText = true;
};

} // namespace Engine::UI
