/*
 * Builds the callbacks behind the melee and push conditions. Each Create captures the entity's
 * address and looks its value up again on every call, so the answer follows the current state; the
 * entity must therefore outlive the callback.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/MeleeAttack/KickReloadCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/NotKickingCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/CompletedPushTimerAction_Asset.h"
#include "Game/Gameplay/Player/MeleeAttack/IsPushingCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/EnableNavmeshAgentCondition.h"

namespace Game::Gameplay {

using Corvel::Objects::MeleeAPI;
using Corvel::Entities::IEntity;

// Because the lookup waits until the call, the timer need not be installed yet when the condition
// is created.
KickReloadCondition::Callback KickReloadCondition::Create(IEntity& entity) const {
    return [entity = &entity] { return RequiredValue<Corvel::Elements::Timer>(*entity, MeleeAPI::MeleeAttackReloadTimer)->IsCompleted(); };
}

NotKickingCondition::Callback NotKickingCondition::Create(IEntity& entity) const {
    return [entity = &entity] { return !RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(*entity, MeleeAPI::IsKicking)->Value(); };
}

// Yields a yes or no answer and, whatever its name suggests, changes nothing on the entity.
CompletedPushTimerAction_Asset::Callback CompletedPushTimerAction_Asset::Create(IEntity& entity) const {
    return [entity = &entity] { return RequiredValue<Corvel::Elements::Timer>(*entity, MeleeAPI::PushTimer)->IsCompleted(); };
}

IsPushingCondition::Callback IsPushingCondition::Create(IEntity& entity) const {
    return [entity = &entity, inverted = _isInverted] {
        // Comparing with != flips the answer when inverted is set: pushing gives true normally and
        // false inverted, not pushing gives false normally and true inverted. The flag is copied
        // at creation, so a later SetInverted affects only callbacks created after it.
        return RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(*entity, MeleeAPI::IsPushing)->Value() != inverted;
    };
}

void IsPushingCondition::Register(Engine::TypeBuilder<IsPushingCondition> type) { type.Field("isInverted", &IsPushingCondition::_isInverted); }

EnableNavmeshAgentCondition::Callback EnableNavmeshAgentCondition::Create(IEntity& entity) const {
    // Reads the agent's own enabled state, not the pushing flag.
    return [entity = &entity] { return RequiredValue<Engine::Nav::NavMeshAgent>(*entity, Corvel::Objects::AIAPI::NavMeshAgent)->Enabled(); };
}

namespace {
// Only IsPushingCondition has a data field; the others are registered by name alone.
const Engine::TypeRegistration<KickReloadCondition> s_kickReload{"Game::Gameplay::KickReloadCondition"};
const Engine::TypeRegistration<NotKickingCondition> s_notKicking{"Game::Gameplay::NotKickingCondition"};
const Engine::TypeRegistration<CompletedPushTimerAction_Asset> s_pushTimer{"Game::Gameplay::CompletedPushTimerAction_Asset"};
const Engine::TypeRegistration<IsPushingCondition> s_isPushing{"Game::Gameplay::IsPushingCondition"};
const Engine::TypeRegistration<EnableNavmeshAgentCondition> s_agentEnabled{"Game::Gameplay::EnableNavmeshAgentCondition"};
} // namespace

} // namespace Game::Gameplay
