/*
 * Checks what each kind of installer puts into an entity, first with installers built in code and
 * then with a group read from JSON. A group runs its installers in list order and adds its own
 * behaviours afterwards, and both tests put null entries in the lists to show that they are
 * skipped. The order matters because the first value under a key stays and later ones are dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityInit.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Installers/BehaviourEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/ElementEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/EntityInstallerGroup.h"
#include "Plugins/Corvel/Entities/Installers/TagEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

using namespace Corvel::Entities;

namespace {
class Variable : public Engine::Object {};
} // namespace

TEST(EntityInstallers, EachPutsItsPartAndTheFirstValueOfAKeyWins) {
    auto first = std::make_shared<Variable>();
    auto second = std::make_shared<Variable>();
    auto element = std::make_shared<EntityInit>();
    auto behaviour = std::make_shared<EntityInit>();
    auto occupied = std::make_shared<EntityInit>();

    // The same behaviour comes in twice, through the last installer and through the group's own
    // list, yet the entity holds it once. It ends up behind element and occupied, which shows that
    // the installers run before the group's list is added.
    EntityInstallerGroup group(
        "group",
        {std::make_shared<TagEntityInstaller>(std::vector<int>{4, 2}), nullptr,
         std::make_shared<ValueEntityInstaller<Variable>>(10, first),
         std::make_shared<ValueEntityInstaller<Variable>>(10, second),       // same key: dropped
         std::make_shared<ValueEntityInstaller<Variable>>(11, nullptr),      // typed: a null value is added
         std::make_shared<ValueEntityInstaller<>>(12, nullptr),              // untyped: a null value is not
         std::make_shared<ValueEntityInstaller<>>(13, second),
         std::make_shared<ElementEntityInstaller<EntityInit>>(14, element),
         std::make_shared<ElementEntityInstaller<EntityInit>>(10, occupied), // value dropped, behaviour added
         std::make_shared<BehaviourEntityInstaller<EntityInit>>(behaviour)},
        {nullptr, behaviour});

    Entity e;
    // Install hands back the entity it was given, so calls can be chained; the addresses are
    // compared to rule out a copy.
    EXPECT_EQ(&EntityExtensions::Install(e, group), &e);
    // Tags keep the order in which they were installed: 4 before 2, not sorted.
    EXPECT_EQ(std::vector<int>(e.Tags().begin(), e.Tags().end()), (std::vector<int>{4, 2}));
    EXPECT_EQ(e.GetValue(10), first);
    EXPECT_TRUE(e.HasValue(11));
    EXPECT_FALSE(e.HasValue(12));
    EXPECT_EQ(e.GetValue(13), second);
    EXPECT_EQ(e.GetValue(14), element);
    std::vector<BehaviourPtr> behaviours(e.Behaviours().begin(), e.Behaviours().end());
    EXPECT_EQ(behaviours, (std::vector<BehaviourPtr>{element, occupied, behaviour}));

    // The two forms start from different defaults: the typed one has id -1, the untyped one key 0.
    ValueEntityInstaller<Variable> defaults;
    EXPECT_EQ(defaults.Id(), -1);
    ValueEntityInstaller<> untyped;
    EXPECT_EQ(untyped.Key(), 0);
}

namespace {

class Marker : public virtual IEntityBehaviour {};
// These names must match the "$type" strings in the JSON below, since the reader finds the classes
// through them.
const Engine::TypeRegistration<Marker> s_markerType{"InstallerTests::Marker"};
const Engine::TypeRegistration<Variable> s_variableType{"InstallerTests::Variable"};

} // namespace

TEST(EntityInstallers, LoadFromConfiguration) {
    auto capture = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(capture);
    // The reference to "m" stands before the object that carries this id, so the reader has to
    // resolve references to objects further down the document.
    const auto json = Engine::Json::parse(R"({
        "$type": "Corvel::Entities::EntityInstallerGroup",
        "name": "Enemy",
        "installers": [
            {"$type": "Corvel::Entities::TagEntityInstaller", "tags": [3, 1]},
            null,
            {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 45, "value": {"$type": "InstallerTests::Variable", "$id": "v"}},
            {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 46}
        ],
        "behaviours": [{"$type": "InstallerTests::Marker"}, {"$ref": "m"}, {"$type": "InstallerTests::Marker", "$id": "m"}]
    })");
    auto group = Engine::JsonSerializer::Read<EntityInstallerGroup>(json, "Configs/Enemy.json");
    // The sink is removed before the assertion, because a failed ASSERT leaves the test at once
    // and would leave the sink registered for later tests.
    Engine::Log::RemoveSink(capture);
    ASSERT_TRUE(group) << (capture->Entries().empty() ? "" : capture->Entries().front().message);
    EXPECT_EQ(group->Name(), "Enemy");

    Entity e;
    group->Install(e);
    EXPECT_TRUE(e.HasTag(3));
    EXPECT_TRUE(e.HasTag(1));
    EXPECT_TRUE(e.GetValue<Variable>(45));
    EXPECT_FALSE(e.HasValue(46));        // no value given: nothing added
    EXPECT_EQ(e.Behaviours().Count(), 2u); // the referenced marker once
}
