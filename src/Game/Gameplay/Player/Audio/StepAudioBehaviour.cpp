/*
 * Turns step events of an entity's animations into sounds. Init subscribes OnStep to the entity's
 * dispatcher, OnStep picks a clip and the way to play it, and the destructor unsubscribes.
 */
#include "Game/Gameplay/Player/Audio/StepAudioBehaviour.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Animation/AnimationEvents.h"

namespace Game::Core {

using Corvel::Objects::CoreAPI;
using Handler = Game::Gameplay::AnimatorDispatcher::Handler;

StepAudioBehaviour::~StepAudioBehaviour() {
    // The dispatcher is held weakly, as it may be destroyed first; then there is nothing left to
    // unsubscribe.
    if (auto dispatcher = _dispatcher.lock())
        dispatcher->UnsubscribeOnEvent(AnimationEvents::STEP, Handler::Bind<&StepAudioBehaviour::OnStep>(this));
}

void StepAudioBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // A second Init is ignored, which keeps the handler from being listed twice and each step from
    // sounding twice.
    if (_entity) return;
    _entity = &entity;
    auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (!dispatcher) return;
    dispatcher->SubscribeOnEvent(AnimationEvents::STEP, Handler::Bind<&StepAudioBehaviour::OnStep>(this));
    _dispatcher = dispatcher;
}

void StepAudioBehaviour::OnStep() {
    auto manager = AudioManager::Instance();
    auto transform = CoreAPI::GetTransform(*_entity);
    // The list is checked before a clip is drawn from it.
    if (!manager || !transform || !_stepList) return;
    auto clip = _stepList->GetRandom();
    Engine::Vector3 position = transform->Position();
    if (!Corvel::Objects::TagAPI::HasPlayerTag(*_entity)) {
        manager->PlaySound(clip, STEP_MAX_DISTANCE, position, 1.0f);
        return;
    }
    // Read at each step, so a change of pace counts from the next one; a missing flag counts as
    // not running.
    auto running = CoreAPI::GetIsRunning(*_entity);
    AudioData data(clip, 1.0f, position, _notifyRadius, Game::Gameplay::DamageSource::Player);
    manager->PlaySound(data, running && running->Value(), nullptr);
}

void StepAudioBehaviour::Register(Engine::TypeBuilder<StepAudioBehaviour> type) {
    type.Field("notifyRadius", &StepAudioBehaviour::_notifyRadius).Field("stepList", &StepAudioBehaviour::_stepList);
}

static const Engine::TypeRegistration<StepAudioBehaviour> s_type{"Game::Core::StepAudioBehaviour"};

} // namespace Game::Core
