#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/UI/BlinkEffectComponent.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Game::Meta {

// The HUD panel with the tracked task's name. Others show and hide it; location quests set and
// clear its text.
class QuestTrackerView : public Modules::BaseUI::LockedUIView {
public:
    // Sets the label, then blinks (every call, the same text too).
    void SetText(const std::string& text);

    void SetTextLabel(const std::shared_ptr<Engine::UI::Text>& text) { _text = text; }
    void SetBlinkEffectComponent(const std::shared_ptr<Gameplay::UI::BlinkEffectComponent>& blink) {
        _blinkEffectComponent = blink;
    }

    static void Register(Engine::TypeBuilder<QuestTrackerView> type);

private:
    std::weak_ptr<Engine::UI::Text> _text;
    std::weak_ptr<Gameplay::UI::BlinkEffectComponent> _blinkEffectComponent;
};

} // namespace Game::Meta
