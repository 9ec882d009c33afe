/*
 * Covers the helpers layered over an entity: tag queries, components, typed behaviour lookups,
 * bulk copying of values, and callbacks bound to lifecycle steps. A component is one object held
 * twice, as a value under a key and as a behaviour, and the helpers have to keep both sides in
 * step. The last test runs a whole lifecycle and checks the order in which behaviours and
 * subscribed callbacks log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plugins/Corvel/Entities/Behaviours/BehaviourExtensions.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityLateUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDebugDraw.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

using namespace Corvel::Entities;
using Engine::ObjectPtr;

namespace {

// A behaviour without any lifecycle role, so it shows up in lookups and membership checks while
// doing nothing itself. The id tells instances apart when debugging; the tests compare pointers.
class Marker : public virtual IEntityBehaviour {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
class SubMarker : public Marker {
public:
    using Marker::Marker;
};

} // namespace

TEST(EntityExtensions, TagQueriesOnEmptyListsAndMissingLists) {
    Entity e;
    EntityExtensions::AddTags(e, {1, 2});
    // Tag 2 is in both lists and is kept once, so four added tags give a count of 3.
    EntityExtensions::AddTags(e, std::vector<int>{2, 3});
    EXPECT_EQ(e.Tags().Count(), 3u);
    const std::vector<int> none;
    // An empty list asks for nothing, so "all" holds and "any" does not.
    EXPECT_TRUE(EntityExtensions::HasAllTags(e, none));
    EXPECT_FALSE(EntityExtensions::HasAnyTag(e, none));
    EXPECT_TRUE(EntityExtensions::HasAllTags(e, std::vector<int>{1, 3}));
    EXPECT_FALSE(EntityExtensions::HasAllTags(e, std::vector<int>{1, 4}));
    EXPECT_TRUE(EntityExtensions::HasAnyTag(e, std::vector<int>{4, 2}));
    EXPECT_FALSE(EntityExtensions::HasAnyTag(e, std::vector<int>{4, 5}));
    // A typed null pointer picks the pointer overload. A missing list is an error, unlike the
    // empty list above.
    const std::vector<int>* missing = nullptr;
    EXPECT_THROW(EntityExtensions::HasAllTags(e, missing), Engine::ArgumentNullException);
    EXPECT_THROW(EntityExtensions::HasAnyTag(e, missing), Engine::ArgumentNullException);
}

TEST(EntityExtensions, ComponentsAreValuesThatAreAlsoBehaviours) {
    Entity e;
    auto a = std::make_shared<Marker>(1);
    auto b = std::make_shared<Marker>(2);
    EntityExtensions::AddComponent(e, 5, a);
    EntityExtensions::AddComponent(e, 5, b); // occupied key: neither value nor behaviour
    EXPECT_EQ(e.GetValue(5), a);
    EXPECT_FALSE(e.HasBehaviour(b));

    EntityExtensions::SetComponent(e, 5, b); // the replaced one is no longer a behaviour
    EXPECT_EQ(e.GetValue(5), b);
    EXPECT_FALSE(e.HasBehaviour(a));
    EXPECT_TRUE(e.HasBehaviour(b));
    EntityExtensions::SetComponent(e, 5, b); // the same element again stays
    EXPECT_TRUE(e.HasBehaviour(b));
    EXPECT_EQ(e.Behaviours().Count(), 1u);
    // Puts a back as a plain behaviour under no key. It acts as a control: deleting key 5 must
    // take b away and leave a in place.
    e.AddBehaviour(a);

    EntityExtensions::DelComponent(e, 7); // absent: nothing
    EntityExtensions::DelComponent(e, 5);
    EXPECT_FALSE(e.HasValue(5));
    EXPECT_FALSE(e.HasBehaviour(b));
    EXPECT_TRUE(e.HasBehaviour(a));

    // The count stays 1 because a is still a behaviour; the deleted value never was one.
    e.AddValue(6, std::make_shared<Engine::Object>()); // a value that is no behaviour
    EntityExtensions::DelComponent(e, 6);
    EXPECT_FALSE(e.HasValue(6));
    EXPECT_EQ(e.Behaviours().Count(), 1u);
}

TEST(EntityExtensions, TypedBehaviourLookupsFindTheFirstInOrder) {
    Entity e;
    EXPECT_EQ(EntityExtensions::GetBehaviour<Marker>(e), nullptr);
    EXPECT_FALSE(EntityExtensions::DelBehaviour<Marker>(e));
    // Stands ahead of the markers, so a lookup for Marker has to pass over a behaviour of another
    // type.
    EntityExtensions::AddBehaviour<EntityInit>(e);
    auto first = std::make_shared<SubMarker>(1);
    auto second = std::make_shared<Marker>(2);
    EntityExtensions::AddBehaviours(e, std::vector<BehaviourPtr>{first, second});

    EXPECT_EQ(EntityExtensions::GetBehaviour<Marker>(e), first); // a derived type counts
    std::shared_ptr<SubMarker> sub;
    EXPECT_TRUE(EntityExtensions::TryGetBehaviour<SubMarker>(e, sub));
    EXPECT_EQ(sub, first);
    EXPECT_TRUE(EntityExtensions::HasBehaviour<EntityInit>(e));
    EXPECT_FALSE(EntityExtensions::HasBehaviour<EntityUpdate>(e));

    // Removes the first match alone: first goes although its type is SubMarker, and second becomes
    // the new first match.
    EXPECT_TRUE(EntityExtensions::DelBehaviour<Marker>(e));
    EXPECT_FALSE(e.HasBehaviour(first));
    EXPECT_TRUE(e.HasBehaviour(second));
    EXPECT_EQ(EntityExtensions::GetBehaviour<Marker>(e), second);

    EntityExtensions::Clear(e);
    EXPECT_TRUE(e.Behaviours().Empty());
}

TEST(EntityExtensions, CopyingValuesFromAnotherEntityKeepsPresentKeys) {
    auto x = std::make_shared<Engine::Object>();
    auto y = std::make_shared<Engine::Object>();
    // Key 2 exists on both sides with different objects. Key 1 is copied, while key 2 keeps the
    // target's x instead of taking y.
    Entity source("", {}, {{1, x}, {2, y}});
    Entity target("", {}, {{2, x}});
    EntityExtensions::AddValues(target, source.Values());
    EXPECT_EQ(target.GetValue(1), x);
    EXPECT_EQ(target.GetValue(2), x);
}

TEST(EntityExtensions, WrappersCallTheirCallbackAndEmptyOnesDoNothing) {
    std::vector<std::string> log;
    Entity e;
    e.AddBehaviour(std::make_shared<EntityInit>([&](IEntity&) { log.push_back("init"); }));
    e.AddBehaviour(std::make_shared<EntityEnable>([&](IEntity&) { log.push_back("enable"); }));
    e.AddBehaviour(std::make_shared<EntityDisable>([&](IEntity&) { log.push_back("disable"); }));
    e.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float dt) { log.push_back("update " + std::to_string(int(dt))); }));
    e.AddBehaviour(std::make_shared<EntityFixedUpdate>([&](IEntity&, float) { log.push_back("fixed"); }));
    e.AddBehaviour(std::make_shared<EntityLateUpdate>([&](IEntity&, float) { log.push_back("late"); }));
    // Wrappers built without a callback join the same passes as the logging ones. They must
    // neither throw nor add an entry to the log.
    for (BehaviourPtr empty : std::vector<BehaviourPtr>{std::make_shared<EntityInit>(), std::make_shared<EntityEnable>(),
                                                        std::make_shared<EntityDisable>(), std::make_shared<EntityUpdate>(),
                                                        std::make_shared<EntityFixedUpdate>(), std::make_shared<EntityLateUpdate>()})
        e.AddBehaviour(empty);

    BehaviourExtensions::WhenUpdate(e, [&](float) { log.push_back("whenUpdate"); }); // subscribes at once
    BehaviourExtensions::WhenInit(e, [&] { log.push_back("whenInit"); });
    BehaviourExtensions::WhenEnable(e, [&] { log.push_back("whenEnable"); });
    BehaviourExtensions::WhenDisable(e, [&] { log.push_back("whenDisable"); });
    BehaviourExtensions::WhenDispose(e, [&] { log.push_back("whenDispose"); });
    BehaviourExtensions::WhenFixedUpdate(e, [&](float) { log.push_back("whenFixed"); });
    BehaviourExtensions::WhenLateUpdate(e, [&](float) { log.push_back("whenLate"); });
    // Neither the update behaviour nor the WhenUpdate callback may log here, which is why the
    // expected list opens with "init".
    e.Update(1); // not enabled: no tick
    e.Enable();
    e.Update(2);
    e.FixedUpdate(2);
    e.LateUpdate(2);
    // The entity is still enabled, so disposing disables it first: "disable" and "whenDisable"
    // come before "whenDispose". No dispose behaviour was added, hence no plain "dispose" entry.
    e.Dispose();
    // In each step the behaviour logs before the callback subscribed through the matching When
    // helper, because the event is raised after the pass over the behaviours.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "whenInit", "enable", "whenEnable", "update 2", "whenUpdate", "fixed",
                                             "whenFixed", "late", "whenLate", "disable", "whenDisable", "whenDispose"}));
}
