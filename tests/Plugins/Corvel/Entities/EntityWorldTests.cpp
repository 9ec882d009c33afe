/*
 * Exercises an entity world through its public calls: who is a member, which events it raises, and
 * whether tag and value lookups stay in step with the entities. The plain tests change entities
 * directly after adding them and then query the world, so the indexes have to follow the entities'
 * own events. The scene tests repeat this with components, where a Step has to pass before the
 * world's scan of the scene can be checked. Results are compared by shared pointer, so a lookup
 * must hand back the very object that was added.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Scene/FindObjects.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/World/EntityWorld.h"
#include "Plugins/Corvel/Entities/World/EntityWorldExtensions.h"
#include "Plugins/Corvel/Entities/World/SceneEntityWorld.h"
#include "Support/EngineTest.h"

using namespace Corvel::Entities;
using List = std::vector<EntityPtr>;

namespace {

constexpr int TAG = 3;
constexpr int KEY = 40;

EntityPtr Make(const std::string& name, std::vector<int> tags = {}, Entity::ValueList values = {}) {
    return std::make_shared<Entity>(name, tags, values);
}

Engine::ObjectPtr Value() { return std::make_shared<Engine::Object>(); }

// The subscriptions capture this and are not undone here, so an instance must stay at its address,
// uncopied, and live for as long as the world may still raise events.
struct WorldEvents {
    std::vector<std::string> list;
    explicit WorldEvents(IEntityWorld& w) {
        w.OnEntityAdded().Subscribe([this](IEntity& e) { list.push_back("added " + e.Name()); });
        w.OnEntityDeleted().Subscribe([this](IEntity& e) { list.push_back("deleted " + e.Name()); });
        w.OnEntitiesCleared().Subscribe([this] { list.push_back("cleared"); });
    }
};

} // namespace

TEST(EntityWorld, MembershipAndItsEvents) {
    auto a = Make("a", {TAG});
    auto b = Make("b");
    // a joins through the constructor, before the recorder subscribes, so the expected event list
    // has no "added a" until a is put back later.
    EntityWorld world("w", std::vector{a});
    EXPECT_EQ(world.Name(), "w");
    WorldEvents events(world);
    EXPECT_TRUE(world.AddEntity(b));
    EXPECT_FALSE(world.AddEntity(b));
    EXPECT_FALSE(world.AddEntity(nullptr));
    EXPECT_EQ(world.EntityCount(), 2);
    EXPECT_TRUE(world.HasEntity(a));
    EXPECT_TRUE(world.DelEntity(a));
    EXPECT_FALSE(world.DelEntity(a));
    EXPECT_EQ(world.GetEntityWithTag(TAG), nullptr);
    world.AddEntity(a);
    world.ClearEntities();
    // The world is already empty here, so this second clear raises nothing. The first clear raised
    // a single "cleared" for both members, not a "deleted" for each.
    world.ClearEntities();
    EXPECT_EQ(events.list, (std::vector<std::string>{"added b", "deleted a", "added a", "cleared"}));
    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_EQ(world.GetEntityWithTag(TAG), nullptr);
    a->AddTag(9); // no longer watched
    EXPECT_EQ(world.GetEntityWithTag(9), nullptr);
}

TEST(EntityWorld, LookupsByTagFollowTheMembers) {
    auto a = Make("a", {TAG});
    auto b = Make("b");
    EntityWorld world;
    EXPECT_EQ(world.Name(), "");
    world.AddEntity(a);
    world.AddEntity(b);
    // The reference is kept across the changes below and read again after them. The world must
    // therefore go on using the same list object for a tag, both when the list starts empty and
    // when it empties again.
    const List& live = world.GetEntitiesWithTag(7); // nobody has it yet: an empty list that fills
    EXPECT_TRUE(live.empty());
    b->AddTag(7);
    b->AddTag(TAG);
    EXPECT_EQ(live, (List{b}));
    EXPECT_EQ(world.GetEntitiesWithTag(TAG), (List{a, b}));
    EXPECT_EQ(world.GetEntityWithTag(TAG), a);
    // a was first in the list for this tag, so the single lookup moves on to b, the next in the
    // order of tagging.
    a->DelTag(TAG);
    EXPECT_EQ(world.GetEntityWithTag(TAG), b);
    b->ClearTags(); // the clear takes out what was indexed
    EXPECT_EQ(world.GetEntityWithTag(TAG), nullptr);
    EXPECT_TRUE(live.empty());

    std::array<EntityPtr, 1> one;
    EXPECT_EQ(world.GetEntitiesWithTag(99, one), 0);
    a->AddTag(5);
    b->AddTag(5);
    // Two entities match but the array has one slot: the call throws instead of returning a
    // shortened result.
    EXPECT_THROW(world.GetEntitiesWithTag(5, one), Engine::ArgumentException);
    std::array<EntityPtr, 3> three;
    // The return value is the number of matches written, 2 here, not the array's size of 3.
    EXPECT_EQ(world.GetEntitiesWithTag(5, three), 2);
    EXPECT_EQ(three[0], a);
    EXPECT_EQ(three[1], b);
}

TEST(EntityWorld, LookupsByValueFollowTheMembers) {
    auto a = Make("a", {}, {{KEY, Value()}});
    auto b = Make("b");
    EntityWorld world("w", std::vector{a, b});
    EXPECT_EQ(world.GetEntityWithValue(KEY), a);
    // b did not have the key before, so SetValue must index it just as an addition would. With a's
    // value then deleted, b is the one match left.
    b->SetValue(KEY, Value());
    a->DelValue(KEY);
    EXPECT_EQ(world.GetEntitiesWithValue(KEY), (List{b}));
    a->AddValue(KEY, Value());
    b->ClearValues();
    EXPECT_EQ(world.GetEntitiesWithValue(KEY), (List{a}));
    EXPECT_TRUE(world.DelEntity(a));
    EXPECT_EQ(world.GetEntityWithValue(KEY), nullptr);
    // a kept its value when it left the world, so the key is freed first to make the next line a
    // real addition.
    a->DelValue(KEY);
    a->AddValue(KEY, Value()); // no longer watched
    EXPECT_EQ(world.GetEntityWithValue(KEY), nullptr);
    std::array<EntityPtr, 1> out;
    EXPECT_EQ(world.GetEntitiesWithValue(KEY, out), 0);
}

class SceneEntityWorldTest : public EngineTesting::EngineTest {};

// Fixed: a scene entity is indexed as the component on every path, also through its owned
// entity's events, so removals leave nothing behind.
TEST_F(SceneEntityWorldTest, ScansTheSceneAndIndexesTheComponentThroughout) {
    auto hero = SceneEntity::Instantiate("Hero", {TAG});
    auto hidden = SceneEntity::Instantiate("Hidden", {TAG});
    // The default scan takes in inactive objects too, which is why the count after the Step is 2.
    hidden->GameObject()->SetActive(false);
    auto object = Engine::GameObject::Create("Level");
    auto world = object->AddComponent<SceneEntityWorld>();
    EXPECT_EQ(world->Name(), "Level");
    Step();
    EXPECT_EQ(world->EntityCount(), 2);
    const EntityPtr heroMember = hero;
    EXPECT_EQ(world->GetEntitiesWithTag(TAG), (List{hero, hidden}));
    hero->AddValue(KEY, Value()); // raised by the owned Entity
    EXPECT_EQ(world->GetEntityWithValue(KEY), heroMember);
    hero->DelTag(TAG);
    EXPECT_EQ(world->GetEntitiesWithTag(TAG), (List{hidden}));
    // The tag goes back on first, so that deleting hero has both a tag entry and a value entry to
    // clean up.
    hero->AddTag(TAG);
    EXPECT_TRUE(world->DelEntity(hero));
    EXPECT_EQ(world->GetEntitiesWithTag(TAG), (List{hidden}));
    EXPECT_EQ(world->GetEntityWithValue(KEY), nullptr);

    auto other = Engine::GameObject::Create("Other");
    // The object is switched off before the component is added, so both settings are in place
    // before it wakes. On the active "Level" object the name had been taken over as soon as the
    // component was added.
    other->SetActive(false);
    auto activeOnly = other->AddComponent<SceneEntityWorld>();
    activeOnly->SetNameFromObject(false);
    activeOnly->SetIncludeInactiveOnScan(false);
    other->SetActive(true);
    Step();
    EXPECT_EQ(activeOnly->Name(), "");
    // hidden is still inactive and is left out. hero was removed from the first world but is still
    // in the scene, so this world finds it.
    EXPECT_EQ(activeOnly->EntityCount(), 1);
    EXPECT_TRUE(activeOnly->HasEntity(hero));
}

TEST_F(SceneEntityWorldTest, InstantiateAndDestroyEntities) {
    auto prefab = std::make_shared<Engine::ObjectTemplate>();
    prefab->SetRoot(Engine::Json::parse(R"({"name": "Zombie", "components": [
        {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
        {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer",
            "installers": [{"$type": "Corvel::Entities::TagEntityInstaller", "tags": [3]}]}]})"));
    EntityWorld world;
    auto parent = Engine::GameObject::Create("Spawn");
    // This is a plain world with no scene scan, so the zombie becomes a member through this call
    // alone.
    auto zombie = EntityWorldExtensions::InstantiateEntity(world, *prefab, {1, 2, 3}, Engine::Quaternion::Identity(),
                                                           parent->Transform());
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->GameObject()->Transform()->Parent(), parent->Transform());
    EXPECT_EQ(zombie->GameObject()->Transform()->Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(world.GetEntityWithTag(TAG), EntityPtr(zombie)); // installed while it was created
    // Membership ends at once, while the scene object is checked as gone after the next Step.
    EntityWorldExtensions::DestroyEntity(world, zombie);
    EXPECT_EQ(world.EntityCount(), 0);
    Step();
    EXPECT_FALSE(Engine::IsAlive(zombie));
}
