/*
 * Loads a zombie template from an in-memory asset, makes two copies of it and checks that each
 * copy is wired up on its own. Within a copy the scene entity installs from the installer
 * component beside it, the scene context publishes that entity under a key, and a proxy on the
 * child object leads back to it. The references are written as ids in the template, so the main
 * rule under test is that they resolve inside each copy and not across copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collision.h"
#include "Plugins/Corvel/Context/SceneContext.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Support/EngineTest.h"

using namespace Corvel::Entities;

namespace {

class Health : public Engine::Object {};
// Counts its updates, which shows that a behaviour loaded from data is really ticked and not just
// stored.
class Ticker : public virtual IEntityUpdate {
public:
    void OnUpdate(IEntity&, float) override { ++ticks; }
    int ticks = 0;
};

// Static registrations run before the tests do, so both names are known by the time the template
// is loaded.
const Engine::TypeRegistration<Health> s_healthType{"SceneDataTests::Health"};
const Engine::TypeRegistration<Ticker> s_tickerType{"SceneDataTests::Ticker"};

// A zombie whose scene entity installs tags, a value and a behaviour from its installer component,
// with a collider child that stands for it through a proxy; and the scene's context with the
// zombie's entity under key 9.
const char* ZOMBIE = R"({"$type": "Engine::ObjectTemplate", "root": {
    "name": "Zombie",
    "components": [
        {"$type": "Corvel::Entities::SceneEntity", "$id": "entity", "installPipeline": [{"$ref": "installer"}, null]},
        {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer",
            "installers": [{"$type": "Corvel::Entities::TagEntityInstaller", "tags": [2]},
                           {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 45, "value": {"$type": "SceneDataTests::Health"}}],
            "logics": [{"$type": "SceneDataTests::Ticker"}]},
        {"$type": "Corvel::Contexts::SceneContext", "dependencyInjection": false, "installers": [{"$ref": "contextInstaller"}]},
        {"$type": "Corvel::Contexts::SceneContextInstaller", "$id": "contextInstaller",
            "installers": [{"$type": "Corvel::Contexts::ComponentInstaller", "key": 9, "value": {"$ref": "entity"}}]}],
    "children": [{"name": "Body", "components": [
        {"$type": "Engine::Physics::BoxCollider"},
        {"$type": "Corvel::Entities::SceneEntityProxy", "source": {"$ref": "entity"}}]}]
}})";

class SceneDataTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _files = std::make_shared<Engine::MemoryAssetSource>();
        // The path given here is the one the test loads, and the file is put in place before the
        // database is built over the source.
        _files->Set("Templates/Zombie.json", ZOMBIE);
        _assets = std::make_shared<Engine::AssetDatabase>(_files);
    }
    std::shared_ptr<Engine::MemoryAssetSource> _files;
    std::shared_ptr<Engine::AssetDatabase> _assets;
};

} // namespace

TEST_F(SceneDataTest, TemplateCopiesInstallTheirOwnEntitiesAndContexts) {
    auto zombie = _assets->Load<Engine::ObjectTemplate>("Templates/Zombie.json");
    ASSERT_TRUE(zombie) << (log->Entries().empty() ? "" : log->Entries().front().message);
    auto a = zombie->Instantiate();
    // Two copies are alive at the same time, so a reference that led into the wrong copy would
    // show up in the loop below.
    auto b = zombie->Instantiate();
    ASSERT_TRUE(a && b);
    // Instantiating installs the entities; the Step is what starts them, so Enabled and the tick
    // count are read after it.
    Step();

    for (const auto& copy : {a, b}) {
        auto sceneEntity = copy->GetComponent<SceneEntity>();
        ASSERT_TRUE(sceneEntity);
        EXPECT_EQ(sceneEntity->Name(), "Zombie");
        EXPECT_TRUE(sceneEntity->HasTag(2));
        EXPECT_TRUE(sceneEntity->GetValue<Health>(45));
        EXPECT_TRUE(sceneEntity->Enabled());
        auto ticker = EntityExtensions::GetBehaviour<Ticker>(*sceneEntity);
        ASSERT_TRUE(ticker);
        EXPECT_GE(ticker->ticks, 1);

        auto sceneContext = copy->GetComponent<Corvel::Contexts::SceneContext>();
        ASSERT_TRUE(sceneContext);
        EXPECT_TRUE(sceneContext->Enabled());
        EXPECT_EQ(sceneContext->GetValue(9), sceneEntity); // the reference points into this copy

        // A hit on the body's collider finds the zombie's entity through the proxy.
        Engine::Physics::Collision hit;
        // The collider is the one field filled in, and that is enough for the lookup. It sits on
        // the "Body" child, which has no scene entity of its own, just the proxy.
        hit.collider = copy->ChildObjects().at(0)->GetComponent<Engine::Physics::BoxCollider>();
        std::shared_ptr<IEntity> found;
        ASSERT_TRUE(EntityExtensions::TryGetEntity(hit, found));
        EXPECT_EQ(SceneEntity::Cast(found.get()), nullptr); // a proxy is not the scene entity...
        found->AddTag(7);
        EXPECT_TRUE(sceneEntity->HasTag(7)); // ...but it stands for its entity
    }
    // The Health object is written once in the template, yet each copy gets its own, so changing
    // one zombie's value cannot affect the other's.
    EXPECT_NE(a->GetComponent<SceneEntity>()->GetValue(45), b->GetComponent<SceneEntity>()->GetValue(45));

    Engine::Physics::Collision none;
    // Starts out pointing at a real entity, to show that a failed lookup resets it to null and
    // does not leave the old result behind.
    std::shared_ptr<IEntity> found = a->GetComponent<SceneEntity>();
    EXPECT_FALSE(EntityExtensions::TryGetEntity(none, found));
    EXPECT_EQ(found, nullptr);
    // The null entry in the install pipeline is accepted without any message.
    EXPECT_TRUE(log->Entries().empty());
}
