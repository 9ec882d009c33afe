/*
 * Sets off barrels, a bomb made in code, walls, windows and loose debris, and checks who is told,
 * who is hurt and how often. ExplosiveTest points the global asset database at the game's assets,
 * loads barrels from their template and builds victims that write each blast and each damage into
 * the journal. A trigger lights a fuse, the fuse runs over 0.02 s frames, and the blast then
 * reaches its victims before the explosion event is raised. Tests subscribe to the events first,
 * invoke an action, then compare the journal or the log after a number of steps. The wall and
 * window tests skip the fuse and invoke the damage or explosion events directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DebrisExplosion.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DestructibleWallBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DestructibleWindowBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionInstaller.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/OnGetDamageExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/TouchButtonByClass_Event.h"
#include "Game/Gameplay/Player/Abilities/Timer_Installer.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "GameSourceDir.h"
#include "LevelObjectFixture.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace {

using namespace LevelObjectTesting;
using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Gameplay::EntityType;
using Game::Gameplay::ExplosionInfo;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;
using Strings = std::vector<std::string>;

class ExplosiveTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        assets = std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        // This is global state shared by the whole process, so TearDown has to reset it or the
        // next test would start with this database.
        Engine::AssetDatabase::SetMain(assets);
    }
    void TearDown() override {
        // The level is torn down while the asset database is still the main one, and only then is
        // the database cleared.
        LevelTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // The barrel template at x.
    std::shared_ptr<Corvel::Entities::SceneEntity> Barrel(const std::string& name, float x) {
        auto object = assets->Load<Engine::ObjectTemplate>("Templates/InteractiveObjects/ExplosiveBarrel.json")->Instantiate();
        // The function returns a value, which rules out ASSERT_NE, so the check goes on after a
        // failure and prints the last log message as the likely reason.
        EXPECT_NE(object, nullptr) << (log->Messages().empty() ? "" : log->Messages().back());
        object->SetName(name);
        object->Transform()->SetPosition({x, 0.0f, 0.0f});
        auto scene = object->GetComponent<Corvel::Entities::SceneEntity>();
        InteractiveObjectsAPI::GetOnExplosionEvent(*scene);
        return scene;
    }

    // An enemy with hit points at the position; it journals the explosions it is told of and the
    // damage it takes, in order.
    std::shared_ptr<Corvel::Entities::SceneEntity> Victim(const std::string& name, Vector3 position, float maxHitPoints,
                                                          EntityType type = EntityType::Infected) {
        auto scene = Corvel::Entities::SceneEntity::Instantiate(name);
        // The bomb made in code searches only the Enemy layer, so a victim needs this layer as
        // well as a collider to be found.
        scene->GameObject()->SetLayer(Engine::Layers::NameToLayer("Enemy"));
        scene->GameObject()->Transform()->SetPosition(position);
        scene->GameObject()->AddComponent<Engine::Physics::BoxCollider>();
        CoreAPI::AddEntityType(*scene, std::make_shared<Corvel::Elements::ReactiveVariable<EntityType>>(type));
        LifeAPI::AddMaxHitPoints(*scene, std::make_shared<Corvel::Elements::ReactiveFloat>(maxHitPoints));
        // Hit points start at half the maximum, which tells a share of the maximum from a share of
        // what is left: 100 percent of 300 must give 300 here, not 150.
        LifeAPI::AddHitPoints(*scene, std::make_shared<Corvel::Elements::ReactiveFloat>(maxHitPoints / 2));
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        LifeAPI::AddTakeDamageAction(*scene, takeDamage);
        // The name is captured by value because the listener outlives this call. Damage is cut to
        // a whole number for the journal, so 40.0 reads as 40.
        takeDamage->Subscribe([this, name](DamagePtr damage) { journal.push_back(name + " damage " + std::to_string(static_cast<int>(damage->Damage))); });
        auto explosion = std::make_shared<Corvel::Elements::Event<ExplosionInfo>>();
        LifeAPI::AddTakeExplosionAction(*scene, explosion);
        explosion->Subscribe([this, name](ExplosionInfo info) { journal.push_back(name + " blast " + std::to_string(static_cast<int>(info.Damage))); });
        // Callers may drop the returned pointer: most victims in the tests are created without
        // keeping it and still take part in the blast.
        return scene;
    }

    // An explosive made in code with a percentage table, lit by damage, with a fuse of 0.1 s.
    std::shared_ptr<Corvel::Entities::SceneEntity> PercentageBomb(std::shared_ptr<Game::Gameplay::PercentageDamageByTypeConfig> table) {
        auto scene = Corvel::Entities::SceneEntity::Instantiate("Bomb");
        ExplosionInstaller installer;
        installer.SetPercentageDamage(std::move(table));
        // The radius of 3 around the bomb's own transform covers the victims of the percentage
        // test, which stand 1 away from it.
        installer.SetArea(3.0f, Engine::LayerMask::GetMask({"Enemy"}), scene->GameObject()->Transform());
        installer.Install(*scene);
        Game::Gameplay::Timer_Installer fuse;
        // The timer is installed under this id and holds 0.1 s, or five frames. Both installers
        // run before the behaviour is added, so the entity already carries its data by then.
        fuse._id = WeaponAPI::AttackDelayTimer;
        fuse._timer->SetValue(std::make_shared<Corvel::Elements::Timer>(0.1f, false));
        fuse.Install(*scene);
        scene->AddBehaviour(std::make_shared<ExplosionBehaviour>());
        return scene;
    }

    std::shared_ptr<Engine::AssetDatabase> assets;
};

TEST_F(ExplosiveTest, AHitLightsTheFuseOnceAndTheBlastTellsThenHurtsThenRaisesItsEvent) {
    auto barrel = Barrel("Barrel", 0.0f);
    Victim("Near", {2.0f, 0.0f, 0.0f}, 100.0f);  // outside the walk-in trigger
    Victim("Far", {9.0f, 0.0f, 0.0f}, 100.0f);
    InteractiveObjectsAPI::GetOnExplosionEvent(*barrel)->Subscribe([this] { journal.push_back("exploded"); });
    // Children are picked by index: 0 is the fuse effect here and 2 is the trap button in a later
    // test. Reordering the children of the template breaks both.
    auto fuseVfx = barrel->GameObject()->Transform()->GetChild(0)->GameObject();
    Step();
    EXPECT_FALSE(fuseVfx->ActiveSelf());
    // A shot and a blast in the same frame light one fuse.
    LifeAPI::GetTakeDamageAction(*barrel)->Invoke(std::make_shared<Game::Gameplay::DamageData>(1.0f, Game::Gameplay::DamageSource::Player,
                                                                                               Game::Gameplay::DamageType::Default));
    // Both actions are invoked without a step between them. The second trigger finds the fuse
    // burning and must not start another, hence a count of one for StartTimer.
    LifeAPI::GetTakeExplosionAction(*barrel)->Invoke(ExplosionInfo({0.0f, 0.0f, 0.0f}, 5.0f));
    EXPECT_TRUE(fuseVfx->ActiveSelf());
    EXPECT_EQ(LogCount("StartTimer"), 1);
    EXPECT_EQ(LogCount("GetDamage"), 1);
    // 48 frames are 0.96 s, just short of the fuse. The five that follow bring the total to 53,
    // past the frame on which it completes.
    Steps(48);  // the fuse of 1 s completes on the tick after it is full
    EXPECT_TRUE(journal.empty());
    Steps(5);
    // The order matters: a victim hears of the blast before it takes the damage, and the barrel
    // raises its own event last. Far, 9 away, does not appear at all.
    EXPECT_EQ(journal, (Strings{"Near blast 40", "Near damage 40", "exploded"}));
    EXPECT_EQ(LogCount("Explosion"), 1);
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"Explosion", 1.0f}}));
    // Another 1.2 s is longer than a whole fuse, so a second one lit by mistake would have added
    // to the journal by now.
    Steps(60);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(ExplosiveTest, ExplosivesSetEachOtherOffEachAfterItsOwnFuse) {
    auto first = Barrel("First", 0.0f);
    auto second = Barrel("Second", 2.0f);
    auto third = Barrel("Third", 4.0f);
    // The init-capture gives each listener its own copy of the name, which stays valid after the
    // loop.
    for (const auto& [barrel, name] : {std::pair{first, "first"}, std::pair{second, "second"}, std::pair{third, "third"}})
        InteractiveObjectsAPI::GetOnExplosionEvent(*barrel)->Subscribe([this, n = std::string(name)] { journal.push_back(n); });
    Step();
    InteractiveObjectsAPI::GetStartExplosionAction(*first)->Invoke();
    Steps(55);
    EXPECT_EQ(journal, (Strings{"first"}));
    // At 80 frames the second barrel has burned only about 30 of its 50, counted from the first
    // blast at about frame 51.
    Steps(25);
    EXPECT_EQ(journal, (Strings{"first"}));  // the second burns its own fuse
    Steps(35);
    // At 115 frames the second has gone off, at about 102. The third is still burning, which shows
    // that it was lit by the second: a blast from the first, 4 away, would have set it off
    // together with its neighbour.
    EXPECT_EQ(journal, (Strings{"first", "second"}));
    Steps(55);
    EXPECT_EQ(journal, (Strings{"first", "second", "third"}));
    // Each barrel starts its timer once. The blasts of its neighbours do not light a barrel that
    // has already exploded.
    EXPECT_EQ(LogCount("StartTimer"), 3);
}

TEST_F(ExplosiveTest, AWalkInByPlayerOrEnemyLightsTheFuseAndOtherLayersDoNot) {
    auto barrel = Barrel("Barrel", 0.0f);
    Step();
    // Pickup and walker both stand at the barrel and have the same collider radius, so the layer
    // alone decides which of them lights the fuse.
    auto pickup = Engine::GameObject::Create("Pickup");
    pickup->AddComponent<Engine::Physics::SphereCollider>()->SetRadius(0.3f);
    Steps(3);
    EXPECT_EQ(LogCount("StartTimer"), 0);
    auto walker = Engine::GameObject::Create("Walker");
    walker->SetLayer(Engine::Layers::NameToLayer("EnemyBody"));
    walker->Transform()->SetPosition({0.0f, 0.0f, 0.0f});
    walker->AddComponent<Engine::Physics::SphereCollider>()->SetRadius(0.3f);
    Steps(3);
    EXPECT_EQ(LogCount("StartTimer"), 1);
}

TEST_F(ExplosiveTest, AWrongClassAtTheTrapButtonLightsTheFuseOnce) {
    auto barrel = Barrel("Trap", 0.0f);
    Step();
    auto button = barrel->GameObject()->Transform()->GetChild(2)->GameObject()->GetComponent<TouchButtonByClass_Event>();
    ASSERT_NE(button, nullptr);
    // Invoked twice to show that a fuse already burning is not started again.
    button->WrongClass_Event.Invoke();
    button->WrongClass_Event.Invoke();
    EXPECT_EQ(LogCount("StartTimer"), 1);
    button->Succes_Event.Invoke();  // the right class is no trigger
    // 60 frames outlast the fuse of 1 s, so the count below also shows that two wrong attempts
    // lead to one blast.
    Steps(60);
    EXPECT_EQ(LogCount("Explosion"), 1);
}

TEST_F(ExplosiveTest, APercentageBlastTakesTheTypesShareOfMaximumHitPointsAndNamesAMissingTypeOnce) {
    // The table holds a percentage for each entity type. Thug is left out on purpose, to exercise
    // a type without an entry.
    auto table = std::make_shared<Game::Gameplay::PercentageDamageByTypeConfig>();
    table->PercentageDamageData[EntityType::Infected] = 100.0f;
    table->PercentageDamageData[EntityType::Imp] = 50.0f;
    auto bomb = PercentageBomb(table);
    Victim("Infected", {1.0f, 0.0f, 0.0f}, 300.0f);
    Victim("Imp", {-1.0f, 0.0f, 0.0f}, 80.0f, EntityType::Imp);
    Victim("Thug", {0.0f, 1.0f, 0.0f}, 500.0f, EntityType::Thug);
    Victim("Thug2", {0.0f, -1.0f, 0.0f}, 500.0f, EntityType::Thug);
    Step();
    InteractiveObjectsAPI::GetStartExplosionAction(*bomb)->Invoke();
    Steps(10);
    // Infected loses 100 percent of 300 and Imp 50 percent of 80, which is 40. Each victim is told
    // and hurt before the next one is reached, and the two Thugs get neither entry.
    EXPECT_EQ(journal, (Strings{"Infected blast 300", "Infected damage 300", "Imp blast 40", "Imp damage 40"}));
    // Two Thugs are in range, yet the message appears once, because it is given per type and not
    // per victim.
    EXPECT_EQ(LogCount("Explosion: the percentage table of Bomb has no entry for Thug; such entities are not hurt"), 1);
}

// --- walls, windows, debris

TEST_F(LevelTest, DebrisFliesAwayFromTheForcePointAndAWallsPiecesFromTheBlast) {
    auto forcePoint = Engine::GameObject::Create("ForcePoint")->Transform();
    std::vector<std::weak_ptr<Engine::Physics::Rigidbody>> pieces;
    std::vector<std::shared_ptr<Engine::Physics::Rigidbody>> bodies;
    for (Vector3 position : {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f), Vector3::Zero()}) {
        auto piece = Engine::GameObject::Create("Piece");
        piece->Transform()->SetPosition(position);
        piece->AddComponent<Engine::Physics::BoxCollider>();
        auto body = piece->AddComponent<Engine::Physics::Rigidbody>();
        // The pieces start kinematic, held in place; the explosion has to release them before a
        // velocity can carry them.
        body->SetIsKinematic(true);
        bodies.push_back(body);
        pieces.push_back(body);
    }
    auto debris = Engine::GameObject::Create("Debris")->AddComponent<DebrisExplosion>();
    debris->Set(5.0f, forcePoint, pieces);
    Step();
    debris->Explosion();
    EXPECT_FALSE(bodies[0]->IsKinematic());
    EXPECT_EQ(bodies[0]->Velocity(), Vector3(5.0f, 0.0f, 0.0f));
    // The piece is 2 away from the force point but still gets a speed of 5: the direction is
    // normalised, so distance does not change the push.
    EXPECT_EQ(bodies[1]->Velocity(), Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(bodies[2]->Velocity(), Vector3::Zero());  // on the force point: no direction

    // Clears the first push so that the wall's effect can be measured alone. No step has run in
    // between, so the pieces have not moved.
    for (auto& body : bodies) body->SetVelocity(Vector3::Zero());
    auto wallEntity = Corvel::Entities::SceneEntity::Instantiate("Wall");
    auto explosion = std::make_shared<Corvel::Elements::Event<ExplosionInfo>>();
    LifeAPI::AddTakeExplosionAction(*wallEntity, explosion);
    auto entire = Engine::GameObject::Create("Entire");
    auto broken = Engine::GameObject::Create("Broken");
    broken->SetActive(false);
    auto collider = entire->AddComponent<Engine::Physics::BoxCollider>();
    auto wall = std::make_shared<DestructibleWallBehaviour>();
    wall->SetWall(entire, broken, collider);
    wall->SetPieces(5.0f, forcePoint, pieces);
    wallEntity->AddBehaviour(wall);
    Step();
    explosion->Invoke(ExplosionInfo({0.0f, 2.0f, -1.0f}, 10.0f));
    EXPECT_FALSE(entire->ActiveSelf());
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(broken->ActiveSelf());
    // The blast at (0, 2, -1) pushes the piece at (0, 2, 0) along z with the wall's force of 5,
    // not with the damage of 10. Pushed from the force point at the origin, it would have flown
    // along y instead.
    EXPECT_NEAR(bodies[1]->Velocity().z, 5.0f, 1e-4f);  // away from the blast centre
    explosion->Invoke(ExplosionInfo({0.0f, 2.0f, -1.0f}, 10.0f));
    // A broken wall still reacts to blasts: the push is added to the velocity the piece already
    // has, 5 + 5.
    EXPECT_NEAR(bodies[1]->Velocity().z, 10.0f, 1e-4f);  // pushed again
}

TEST_F(LevelTest, AWindowHitByAShotAndABlastInOneFrameBreaksOnce) {
    // Both ways of showing a broken window run on a fresh entity: true swaps the mesh on the
    // renderer, false turns on a separate object.
    for (bool changeMesh : {true, false}) {
        SCOPED_TRACE(changeMesh);
        auto windowEntity = Corvel::Entities::SceneEntity::Instantiate("Window");
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        auto explosion = std::make_shared<Corvel::Elements::Event<ExplosionInfo>>();
        LifeAPI::AddTakeDamageAction(*windowEntity, takeDamage);
        LifeAPI::AddTakeExplosionAction(*windowEntity, explosion);
        auto pane = windowEntity->GameObject();
        auto collider = pane->AddComponent<Engine::Physics::BoxCollider>();
        auto renderer = pane->AddComponent<Engine::Rendering::MeshRenderer>();
        auto content = Engine::GameObject::Create("Glass")->Transform();
        auto brokenObject = Engine::GameObject::Create("Broken glass");
        brokenObject->SetActive(false);
        auto particles = std::make_shared<Engine::ObjectTemplate>();
        // A root with nothing but a name is enough here, since the test only counts the instances.
        particles->SetRoot(Engine::Json::parse(R"({"name": "Shards"})"));
        auto window = std::make_shared<DestructibleWindowBehaviour>();
        window->SetCollider(collider);
        window->SetGlass(particles, content);
        auto brokenMesh = std::make_shared<Engine::Rendering::Mesh>();
        window->SetBroken(changeMesh, renderer, brokenMesh, brokenObject);
        windowEntity->AddBehaviour(window);
        Step();
        takeDamage->Invoke(std::make_shared<Game::Gameplay::DamageData>(1.0f, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
        explosion->Invoke(ExplosionInfo({0.0f, 0.0f, 0.0f}, 5.0f));
        EXPECT_FALSE(collider->Enabled());
        // The shards are spawned under this transform. One child after two hits proves that the
        // second hit was ignored; without that it would be two.
        EXPECT_EQ(content->ChildCount(), 1);
        EXPECT_EQ(renderer->SharedMesh() == brokenMesh, changeMesh);
        // The two results exclude each other: when the mesh is swapped the broken object stays
        // off, and when the object is shown the mesh is left alone.
        EXPECT_EQ(brokenObject->ActiveSelf(), !changeMesh);
    }
}

} // namespace
