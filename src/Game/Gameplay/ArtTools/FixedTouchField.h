#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"

// Reads a drag across its UI area: while pressed, how far the pointer moved since the last frame.
class FixedTouchField : public Engine::Component,
                        public virtual Engine::UI::IPointerDownHandler,
                        public virtual Engine::UI::IPointerUpHandler {
public:
    Engine::Vector2 TouchDist = Engine::Vector2::Zero();
    Engine::Vector2 PointerOld = Engine::Vector2::Zero();
    int PointerId = 0;
    bool Pressed = false;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    static void Register(Engine::TypeBuilder<FixedTouchField>) {}

protected:
    void Update() override;
};
