/*
 * Implements the small parts around the quest pointer: handing the controller to the context, the
 * marker's looping jump, a follower that tracks the player, and the switch other components embed
 * to show or hide the pointer. The follower and the switch look up the current scene context on
 * each call instead of storing it, and without one the switch does nothing. The jump runs on its
 * own tween and needs no context.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tweens/LoopType.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Meta/Quests/PlayerFollowComponent.h"
#include "Game/Meta/Quests/PointerComponent.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/PointerControllerInstaller.h"
#include "Game/Meta/Quests/PointerView.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;

static const Engine::TypeRegistration<PointerControllerInstaller> s_installer{"Game::Meta::PointerControllerInstaller"};
static const Engine::TypeRegistration<PointerView> s_view{"Game::Meta::PointerView"};
static const Engine::TypeRegistration<PlayerFollowComponent> s_follow{"Game::Meta::PlayerFollowComponent"};
static const Engine::TypeRegistration<PointerComponent> s_component{"Game::Meta::PointerComponent"};

void PointerControllerInstaller::Install(Corvel::Contexts::IContext& context) {
    // Both registrations share one instance, so a target set through the context lookup is the one
    // the system's Update works with.
    GameContextAPI::AddPointerController(context, _pointerController);
    context.AddSystem(std::static_pointer_cast<Corvel::Contexts::ISystem>(_pointerController));
}

void PointerView::Register(Engine::TypeBuilder<PointerView> type) {
    type.Field("offset", &PointerView::_offset)
        .Field("transform", &PointerView::_transform)
        .Field("jumpPower", &PointerView::_jumpPower)
        .Field("duration", &PointerView::_duration);
}

void PointerView::Start() {
    const auto transform = _transform.lock();
    if (!transform) return;
    _startPosition = transform->LocalPosition();
    // An earlier tween is ended first, so that two loops do not write the same position.
    _tween.Kill();
    const Engine::Vector3 start = _startPosition;
    const float offset = _offset;
    const float jumpPower = _jumpPower;
    // The tween's callbacks run after Start has returned, so they capture copies of the settings,
    // a weak transform and a shared progress value rather than locals by reference.
    std::weak_ptr<Engine::Transform> target = transform;
    auto progress = std::make_shared<float>(0.0f);
    // One jump arc from the start to the raised point (height jumpPower above the straight
    // line at its middle), played back and forth.
    _tween = Engine::Tweens::To([progress] { return *progress; },
                                [progress, target, start, offset, jumpPower](float t) {
                                    *progress = t;
                                    // With the default offset 1 and jump power 5, t = 0 gives a
                                    // rise of 0, t = 0.5 gives 0.5 + 5 = 5.5, and t = 1 gives 1.
                                    if (const auto animated = target.lock())
                                        animated->SetLocalPosition(start + Engine::Vector3(0.0f, offset * t + jumpPower * 4.0f * t * (1.0f - t), 0.0f));
                                },
                                1.0f, _duration)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetLink(GameObject());
}

void PlayerFollowComponent::Register(Engine::TypeBuilder<PlayerFollowComponent> type) {
    type.Field("offset", &PlayerFollowComponent::_offset).Field("target", &PlayerFollowComponent::_target);
}

void PlayerFollowComponent::Update() {
    // Looked up again on each update so that a replaced player entity is followed; if a step finds
    // nothing, the last target stays in use while it lives.
    if (const auto context = QuestSceneContext::Current())
        if (const auto player = GameContextAPI::GetPlayer(*context))
            if (const auto entity = player->Value())
                if (const auto transform = Corvel::Objects::CoreAPI::GetTransform(*entity)) _target = transform;
    if (const auto target = _target.lock()) Transform()->SetPosition(target->Position() + _offset);
}

void PointerComponent::Register(Engine::TypeBuilder<PointerComponent> type) {
    type.Field("usePointer", &PointerComponent::_usePointer).Field("pointerPoint", &PointerComponent::_pointerPoint);
}

void PointerComponent::Show() {
    if (!_usePointer) return;
    const auto context = QuestSceneContext::Current();
    const auto controller = context ? GameContextAPI::GetPointerController(*context) : nullptr;
    if (!controller) return;
    // Show comes first, so the marker appears even when the point is gone; it then stays where it
    // was.
    controller->Show();
    if (const auto point = _pointerPoint.lock()) controller->SetPoint(point->Position());
}

void PointerComponent::Hide() {
    // The same flag guards hiding, so a component that does not use the pointer cannot switch off
    // one shown by another.
    if (!_usePointer) return;
    const auto context = QuestSceneContext::Current();
    if (const auto controller = context ? GameContextAPI::GetPointerController(*context) : nullptr) controller->Hide();
}

} // namespace Game::Meta
