/*
 * Builds one tree from an aborter around asset-made nodes and a decorated action, then compares a
 * global allocation count before and after 200 ticks. Ten warm-up ticks and one add and remove of
 * the tag come first, so one-time allocations fall outside the measured stretch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/BehaviourTree.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAborter.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAction.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeDecorator.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSequence.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Condition.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Selector.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Sequence.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/EntityPredicate_HasTag.h"
#include "Support/AllocationCounter.h"

using namespace Corvel::Extensions;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;

// Ticking walks the running path and allocates nothing, also through condition assets whose
// predicates receive the entity, aborters and decorators, and while branches finish, abort and
// restart.
TEST(BehaviourTreeAllocations, ATickAllocatesNothing) {
    using Node = Corvel::AI::BehaviourNode<IEntity>;
    using Predicates = EntityBehaviourNodeAsset_Condition::PredicateList;
    auto hasTarget = std::make_shared<EntityBehaviourNodeAsset_Condition>(Predicates{std::make_shared<EntityPredicate_HasTag>(7)});
    auto always = std::make_shared<EntityBehaviourNodeAsset_Condition>(Predicates{});
    auto attack = std::make_shared<EntityBehaviourNodeAsset_Sequence>(EntityBehaviourNodeAsset_Sequence::ChildList{hasTarget, always});
    auto root = std::make_shared<EntityBehaviourNodeAsset_Selector>(EntityBehaviourNodeAsset_Selector::ChildList{attack, always});

    int actions = 0;
    auto action = std::make_shared<Corvel::AI::BehaviourNodeAction<IEntity>>("act", [&actions](IEntity&) { ++actions; });
    // The four actions have empty bodies but are not empty delegates, which would be skipped; this
    // way their calls are measured too.
    auto decorated = std::make_shared<Corvel::AI::BehaviourNodeDecorator<IEntity>>(action, [](IEntity&) {}, [](IEntity&) {},
                                                                                   [](IEntity&) {}, [](IEntity&) {});
    // Watches the same tag as the hasTarget predicate, so a toggle both changes the branch's
    // outcome and gives the aborter a change to react to.
    auto aborter = std::make_shared<Corvel::AI::BehaviourNodeAborter<IEntity>>(
        std::static_pointer_cast<IEntityBehaviourNodeAsset>(root)->Create(),
        std::vector<Engine::Delegate<bool(IEntity&)>>{[](IEntity& e) { return e.HasTag(7); }});
    Entity entity;
    Corvel::AI::BehaviourTree<IEntity> tree(
        std::make_shared<Corvel::AI::BehaviourNodeSequence<IEntity>>("Root", std::vector<Node::NodePtr>{aborter, decorated}), entity);
    for (int tick = 0; tick < 10; ++tick) tree.Update(0.1f);
    entity.AddTag(7);  // sized once, so toggling the tag below allocates nothing
    entity.DelTag(7);

    const long before = TestSupport::AllocationCounter::Total();
    for (int tick = 0; tick < 200; ++tick) {
        // Toggles on ticks 0, 7, 14 and so on up to 196, which is 29 times, beginning with an add
        // because the tag was just removed.
        if (tick % 7 == 0) {
            if (entity.HasTag(7)) entity.DelTag(7);
            else entity.AddTag(7);
        }
        tree.Update(0.1f);
        // Aborts after ticks 49, 99, 149 and 199, so the tree also has to restart within the
        // measured stretch.
        if (tick % 50 == 49) tree.Abort();
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    // A tree that never reached its action would allocate nothing either; this rules that out. The
    // count includes the warm-up ticks.
    EXPECT_GT(actions, 20);
}
