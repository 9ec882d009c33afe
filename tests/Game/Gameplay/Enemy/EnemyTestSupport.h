#pragma once

// Helpers the enemy species tests share (header only: every test folder is its own program).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AudioScene.h"
#include "Support/NavLevel.h"
#include "Support/ReactiveVar.h"

namespace EnemyTesting {

using EngineTesting::AudioScene;
using EngineTesting::Var;

// An enemy on the test navigation level (no wall, surface built): a scene entity on its agent's
// object, with its transform and agent as values.
struct NavEnemy {
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Entities::SceneEntity> entity;
};

inline NavEnemy EnemyOnNavLevel(Engine::Vector3 position) {
    // The level and its surface come before the agent, so the agent is created where there is
    // already a surface to stand on.
    EngineTesting::NavLevel(false);
    EngineTesting::NavSurface();
    auto agent = EngineTesting::NavAgent(position);
    auto entity = agent->GameObject()->AddComponent<Corvel::Entities::SceneEntity>();
    // Adding the components to the object does not make them entity values; these two calls do.
    Corvel::Objects::CoreAPI::AddTransform(*entity, agent->GameObject()->Transform());
    Corvel::Objects::AIAPI::AddNavMeshAgent(*entity, agent);
    return {agent, entity};
}

using Param = std::pair<std::string, Engine::Animation::AnimatorControllerParameterType>;
constexpr auto INT = Engine::Animation::AnimatorControllerParameterType::Int;
constexpr auto BOOL = Engine::Animation::AnimatorControllerParameterType::Bool;
constexpr auto TRIGGER = Engine::Animation::AnimatorControllerParameterType::Trigger;
constexpr auto FLOAT = Engine::Animation::AnimatorControllerParameterType::Float;

// An animator on the object with these parameters and clips (each clip its own state).
inline std::shared_ptr<Engine::Animation::Animator> AddAnimator(Engine::GameObject& object, const std::vector<Param>& params,
                                                                std::vector<std::shared_ptr<Engine::Animation::AnimationClip>> clips = {}) {
    std::vector<Engine::Animation::AnimatorControllerParameter> parameters;
    for (const auto& [name, type] : params) parameters.push_back({name, type});
    std::vector<Engine::Animation::AnimatorState> states;
    // A state takes its clip's name, so a test plays it by that name; a clip named "Bite" gives a
    // state "Bite". Entries must not be null, as the name is read through the pointer. With no
    // clips the controller has parameters and no states.
    for (auto& clip : clips) states.push_back({clip->Name(), clip});
    auto animator = object.AddComponent<Engine::Animation::Animator>();
    animator->SetRuntimeAnimatorController(
        std::make_shared<Engine::Animation::AnimatorController>(std::move(parameters), std::move(states)));
    return animator;
}

// A player-like entity whose hits are recorded.
struct DamageTaker {
    std::shared_ptr<Corvel::Entities::SceneEntity> entity;
    // Holds the same DamageData objects the sender passed, in order of arrival, not copies of
    // them.
    std::vector<std::shared_ptr<Game::Gameplay::DamageData>> taken;

    explicit DamageTaker(const std::string& name, Engine::Vector3 position = {}) {
        auto object = Engine::GameObject::Create(name);
        object->Transform()->SetPosition(position);
        entity = object->AddComponent<Corvel::Entities::SceneEntity>();
        Corvel::Objects::CoreAPI::AddTransform(*entity, object->Transform());
        auto action = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
        // The subscription keeps this object's address. A DamageTaker must therefore stay where it
        // was constructed and outlive any hit sent to its entity; a copy would have its own list
        // while hits still went to the first one.
        action->Subscribe(Engine::Action<std::shared_ptr<Game::Gameplay::DamageData>>(
            [this](std::shared_ptr<Game::Gameplay::DamageData> d) { taken.push_back(std::move(d)); }));
        Corvel::Objects::LifeAPI::AddTakeDamageAction(*entity, action);
    }
};

} // namespace EnemyTesting
