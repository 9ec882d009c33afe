#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"

namespace Engine::Input {

// How a touch stick turns a finger into a value.
enum class StickBehaviour {
    RelativePositionWithStaticOrigin = 0, // the offset from where the finger went down
    ExactPositionWithStaticOrigin = 1,    // the finger's position around the stick's fixed centre
    ExactPositionWithDynamicOrigin = 2,   // the centre moves to where the finger went down
};

// A touch stick on the HUD: its control (`controlPath`) reports the knob's offset divided by
// `movementRange` (at most length 1); the knob (this object's rectangle) follows, and springs back
// when the pointer goes up.
class OnScreenStick : public Engine::Component, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    const std::string& ControlPath() const noexcept { return _controlPath; }
    void SetControlPath(std::string path) { _controlPath = std::move(path); }
    float MovementRange() const noexcept { return _movementRange; }
    void SetMovementRange(float range) noexcept { _movementRange = range; }
    StickBehaviour Behaviour() const noexcept { return _behaviour; }
    void SetBehaviour(StickBehaviour behaviour) noexcept { _behaviour = behaviour; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    // The pointer that went down moved (screen pixels).
    void OnDrag(const Engine::UI::PointerEventData& eventData);
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    // The value the control reports now.
    Engine::Vector2 Value() const noexcept { return _value; }

    static void Register(Engine::TypeBuilder<OnScreenStick> type);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Move(Engine::Vector2 pointer);
    void Release();
    Engine::Vector2 Centre() const;

    std::string _controlPath;
    float _movementRange = 50.0f;
    StickBehaviour _behaviour = StickBehaviour::RelativePositionWithStaticOrigin;

    Engine::Vector2 _startAnchored = Engine::Vector2::Zero();
    Engine::Vector2 _origin = Engine::Vector2::Zero();
    Engine::Vector2 _value = Engine::Vector2::Zero();
    bool _down = false;
};

} // namespace Engine::Input
