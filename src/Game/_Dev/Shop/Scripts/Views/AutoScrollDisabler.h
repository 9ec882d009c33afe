#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/IBeginDragHandler.h"
#include "Engine/UI/IEndDragHandler.h"

namespace Game::Shop {

class AutoScroll;

// Pauses an auto-scrolling list while the player drags it; it starts again from the top.
class AutoScrollDisabler : public Engine::Component, public virtual Engine::UI::IBeginDragHandler, public virtual Engine::UI::IEndDragHandler {
public:
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    void SetAutoScroll(const std::shared_ptr<AutoScroll>& autoScroll) { _autoScroll = autoScroll; }

    static void Register(Engine::TypeBuilder<AutoScrollDisabler> type) { type.Field("autoScroll", &AutoScrollDisabler::_autoScroll); }

private:
    std::weak_ptr<AutoScroll> _autoScroll;
};

} // namespace Game::Shop
