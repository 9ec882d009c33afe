/*
 * Registers the tracker panel and updates its text, drawing attention to the change with a blink.
 */
#include "Game/Meta/Quests/QuestTrackerView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

static const Engine::TypeRegistration<QuestTrackerView> s_type{"Game::Meta::QuestTrackerView"};

void QuestTrackerView::Register(Engine::TypeBuilder<QuestTrackerView> type) {
    type.Base<Modules::BaseUI::LockedUIView>()
        .Field("text", &QuestTrackerView::_text)
        .Field("blinkEffectComponent", &QuestTrackerView::_blinkEffectComponent);
}

void QuestTrackerView::SetText(const std::string& text) {
    // The label is fetched through Wired under its field name, whereas the blink effect is
    // optional and skipped when absent.
    Modules::BaseUI::Wired(_text, "_text")->SetText(text);
    if (const auto blink = _blinkEffectComponent.lock()) blink->ShowBlinkEffect();
}

} // namespace Game::Meta
