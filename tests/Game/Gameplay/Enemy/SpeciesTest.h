#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace EnemyTesting {

// A species on a navigation level its test builds, as its template makes it: a scene entity on its
// agent's object with its transform, agent, animator (and dispatcher) and target as values, and the
// hero it targets. The layers its casts name are set; the test's area name is cleared after it.
class SpeciesTest : public EngineTesting::EngineTest {
protected:
    static constexpr int OPEN_AREA = 3;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Layers::SetName(0, "Default");
        Engine::Layers::SetName(8, "MainWall");
    }

    void TearDown() override {
        EngineTest::TearDown();
        Engine::Layers::Reset();
        Engine::Nav::NavMesh::SetAreaName(OPEN_AREA, "");
    }

    // Once the level is built: the species at that place with an animator of these parameters.
    void MakeSpecies(const std::string& name, Engine::Vector3 position, const std::vector<Param>& parameters, bool withDispatcher = true) {
        using namespace Corvel::Objects;
        object = Engine::GameObject::Create(name);
        object->Transform()->SetPosition(position);
        agent = object->AddComponent<Engine::Nav::NavMeshAgent>();
        animator = AddAnimator(*object, parameters);
        if (withDispatcher) dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
        species = object->AddComponent<Corvel::Entities::SceneEntity>();
        CoreAPI::AddTransform(*species, object->Transform());
        AIAPI::AddNavMeshAgent(*species, agent);
        VisualAPI::AddAnimator(*species, animator);
        if (dispatcher) VisualAPI::AddAnimatorDispatcher(*species, dispatcher);
        AIAPI::AddTargetEntity(*species, target);
    }

    // The hero the species targets; with a body (a capsule on that layer) the species' casts find it.
    void MakeHero(Engine::Vector3 position, std::optional<int> bodyLayer = std::nullopt) {
        hero = std::make_unique<DamageTaker>("Hero", position);
        if (bodyLayer) {
            hero->entity->GameObject()->SetLayer(*bodyLayer);
            hero->entity->GameObject()->AddComponent<Engine::Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        }
        target->SetValue(hero->entity->Source());
    }

    Corvel::Entities::IEntity& Source() { return *species->Source(); }
    Engine::Vector3 Position() const { return object->Transform()->Position(); }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::Nav::NavMeshAgent> agent;
    std::shared_ptr<Engine::Animation::Animator> animator;
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    std::shared_ptr<Corvel::Entities::SceneEntity> species;
    std::unique_ptr<DamageTaker> hero;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> target =
        Var<std::shared_ptr<Corvel::Entities::IEntity>>(nullptr);
};

} // namespace EnemyTesting
