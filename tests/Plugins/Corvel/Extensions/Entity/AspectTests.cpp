/*
 * Checks that aspects can be applied to an entity and taken off again, and what each kind leaves
 * behind. A tag aspect removes its tag even if the entity had it before, while a value aspect
 * removes the value just when it is still its own object. The last test reads a composite aspect
 * from JSON and applies it to two entities, which then share the same value and behaviour objects.
 * An aspect can therefore serve several entities, and discarding it from one leaves the others as
 * they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/BehaviourEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ElementEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/EntityAspectExtensions.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ScriptableEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/TagEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ValueEntityAspect.h"

using namespace Corvel::Extensions;
using Corvel::Elements::ReactiveFloat;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;

namespace AspectTest {

// A behaviour that counts its enables.
class Glow : public virtual Corvel::Entities::IEntityEnable {
public:
    int enables = 0;
    void Enable(IEntity&) override { ++enables; }
};

// The JSON in the last test names the class by this string, so the two must stay equal.
const Engine::TypeRegistration<Glow> s_glow{"AspectTest::Glow"};

} // namespace AspectTest

using AspectTest::Glow;

TEST(EntityAspects, TagAspectAddsAndRemovesItsTag) {
    Entity entity;
    TagEntityAspect aspect(3);
    ApplyAspect(entity, aspect);
    EXPECT_TRUE(entity.HasTag(3));
    DiscardAspect(entity, aspect);
    EXPECT_FALSE(entity.HasTag(3));

    // The tag goes also when the entity had it before the aspect.
    entity.AddTag(3);
    ApplyAspect(entity, aspect);
    DiscardAspect(entity, aspect);
    EXPECT_FALSE(entity.HasTag(3));
    // An aspect made without a tag reports -1.
    EXPECT_EQ(TagEntityAspect().Tag(), -1);
}

TEST(EntityAspects, ValueAspectRemovesOnlyTheValueItAdded) {
    auto mine = std::make_shared<ReactiveFloat>(1.0f);
    auto other = std::make_shared<ReactiveFloat>(2.0f);
    ValueEntityAspect<ReactiveFloat> aspect(10, mine);

    Entity entity;
    ApplyAspect(entity, aspect);
    EXPECT_EQ(entity.GetValue(10), mine);
    DiscardAspect(entity, aspect);
    EXPECT_FALSE(entity.HasValue(10));

    // Another owner replaced the value: discarding leaves that value alone.
    ApplyAspect(entity, aspect);
    // SetValue replaces what the aspect put there. On discard the key holds other, which is not
    // the aspect's mine, so it stays.
    entity.SetValue(10, other);
    DiscardAspect(entity, aspect);
    EXPECT_EQ(entity.GetValue(10), other);

    // An occupied key keeps its value on apply, and again on discard.
    Entity taken("taken", {}, {{10, other}});
    // Key 10 is taken, so applying adds nothing, and the discard that follows must not take the
    // entity's own value for the aspect's.
    ApplyAspect(taken, aspect);
    DiscardAspect(taken, aspect);
    EXPECT_EQ(taken.GetValue(10), other);
}

TEST(EntityAspects, ElementAndBehaviourAspectsAddTheirBehaviour) {
    auto glow = std::make_shared<Glow>();
    Entity entity;
    entity.Init();
    // The entity is already running, so a behaviour added from here on is enabled at once; that is
    // why enables is 1 right after Apply.
    entity.Enable();

    ElementEntityAspect<Glow> element(4, glow);
    element.Apply(entity);
    EXPECT_EQ(entity.GetValue(4), glow);
    EXPECT_TRUE(entity.HasBehaviour(glow));
    EXPECT_EQ(glow->enables, 1);
    // One object was stored both as the value under key 4 and as a behaviour, and discarding has
    // to undo both.
    element.Discard(entity);
    EXPECT_FALSE(entity.HasValue(4));
    EXPECT_FALSE(entity.HasBehaviour(glow));

    BehaviourEntityAspect<Glow> behaviour(glow);
    behaviour.Apply(entity);
    EXPECT_TRUE(entity.HasBehaviour(glow));
    // Unlike the element aspect, this one leaves the entity's values untouched.
    EXPECT_FALSE(entity.HasValue(4));
    behaviour.Discard(entity);
    EXPECT_FALSE(entity.HasBehaviour(glow));
}

TEST(EntityAspects, AConfiguredAspectAppliesItsMembersInOrderWithTheSameObjectsForEveryEntity) {
    auto log = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(log);
    // The null entry must be skipped on apply and on discard. The value aspect is declared for the
    // base type Engine::Object, while the object it holds gets its real class from its own
    // "$type".
    auto aspect = Engine::JsonSerializer::Read<ScriptableEntityAspectBase>(Engine::Json::parse(R"({
        "$type": "Corvel::Extensions::ScriptableEntityAspect",
        "aspects": [
            {"$type": "Corvel::Extensions::TagEntityAspect", "tag": 5},
            null,
            {"$type": "Corvel::Extensions::ValueEntityAspect<Engine::Object>", "id": 9,
             "value": {"$type": "Corvel::Elements::ReactiveFloat", "value": 2.5}},
            {"$type": "Corvel::Extensions::BehaviourEntityAspect<Corvel::Entities::IEntityBehaviour>",
             "value": {"$type": "AspectTest::Glow"}}
        ]})"),
                                                                              "aspect");
    // Taken out before the assertion, which would otherwise leave the sink registered when it ends
    // the test early.
    Engine::Log::RemoveSink(log);
    ASSERT_NE(aspect, nullptr) << (log->Entries().empty() ? "" : log->Entries()[0].message);

    Entity first, second;
    aspect->Apply(first);
    aspect->Apply(second);
    for (Entity* entity : {&first, &second}) {
        EXPECT_TRUE(entity->HasTag(5));
        ASSERT_NE(entity->GetValue<ReactiveFloat>(9), nullptr);
        // 2.5 has an exact float form, so a plain equality check is enough.
        EXPECT_EQ(entity->GetValue<ReactiveFloat>(9)->Value(), 2.5f);
        EXPECT_EQ(entity->Behaviours().Count(), 1u);
    }
    // Both entities hold the same value object, so a change made to it through one is seen through
    // the other.
    EXPECT_EQ(first.GetValue(9), second.GetValue(9));
    EXPECT_EQ(*first.Behaviours().begin(), *second.Behaviours().begin());

    aspect->Discard(first);
    EXPECT_FALSE(first.HasTag(5));
    EXPECT_FALSE(first.HasValue(9));
    EXPECT_EQ(first.Behaviours().Count(), 0u);
    // Sharing the aspect's objects does not tie the entities together: second keeps its tag after
    // the discard from first.
    EXPECT_TRUE(second.HasTag(5));

    // A missing list does nothing.
    ScriptableEntityAspect empty;
    empty.Apply(second);
    empty.Discard(second);
    // second still has the tag from the configured aspect, so neither call on the empty one
    // touched it.
    EXPECT_TRUE(second.HasTag(5));
}
