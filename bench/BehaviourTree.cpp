/*
 * Measures what a tick of 500 behaviour trees costs and fails the run if ticking allocates. The
 * trees share one shape, and the tags on each tree's entity steer which branch it takes. The
 * leaves do no real work: they add to one shared counter, from which the benchmark derives nodes
 * per tick and time per node. That counter also grows during warm-up, so it must be zeroed before
 * measuring.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/BehaviourTree.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAborter.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAction.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeCondition.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeDecorator.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSelector.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSequence.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/AllocationCounter.h"

using TestSupport::AllocationCounter;

using namespace Corvel::AI;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;

namespace {

using Node = BehaviourNode<IEntity>;
using NodePtr = Node::NodePtr;
using NodeList = std::vector<NodePtr>;

constexpr int TREES = 500;
// Tags go out by index modulo 3: of 500 entities, 167 get this one, 167 get CHASE_TAG and 166 get
// neither.
constexpr int TARGET_TAG = 7;
constexpr int CHASE_TAG = 8;

// Every tick runs one path from the root to a leaf; each leaf adds its depth (the nodes on that
// path) to the visit count.
long s_visits = 0;

NodePtr Action(int depth) {
    return std::make_shared<BehaviourNodeAction<IEntity>>("act", [depth](IEntity&) { s_visits += depth; });
}
// Counts the visit before testing the tag, so a failed check is counted as well.
NodePtr HasTag(int tag, int depth) {
    return std::make_shared<BehaviourNodeCondition<IEntity>>("has", [tag, depth](IEntity& e) {
        s_visits += depth;
        return e.HasTag(tag);
    });
}

// 20 nodes, the shape of an enemy's tree: attack, chase (abortable), patrol (decorated), idle.
NodePtr MakeTree() {
    // The depth is 3 here for root, sequence and leaf. Wrapping a branch in another node means
    // raising the depth of its leaves, as with the 4 used below.
    auto attack = std::make_shared<BehaviourNodeSequence<IEntity>>("Attack", NodeList{HasTag(TARGET_TAG, 3), Action(3), Action(3)});
    auto chase = std::make_shared<BehaviourNodeSequence<IEntity>>(
        "Chase", NodeList{HasTag(CHASE_TAG, 4), Action(4), Action(4), Action(4)});
    // Tests the same tag as the first leaf of the chase, but adds nothing to the visit count.
    auto abortable = std::make_shared<BehaviourNodeAborter<IEntity>>(
        chase, std::vector<Engine::Delegate<bool(IEntity&)>>{[](IEntity& e) { return e.HasTag(CHASE_TAG); }});
    auto patrol = std::make_shared<BehaviourNodeSequence<IEntity>>("Patrol", NodeList{Action(4), Action(4), Action(4), Action(4)});
    auto decorated = std::make_shared<BehaviourNodeDecorator<IEntity>>(patrol, nullptr, nullptr, [](IEntity&) {}, nullptr);
    // No entity here is given tag 0.
    auto idle = std::make_shared<BehaviourNodeSequence<IEntity>>("Idle", NodeList{HasTag(0, 3), Action(3)});
    return std::make_shared<BehaviourNodeSelector<IEntity>>("Root", NodeList{attack, abortable, decorated, idle});
}

// One frame of 500 enemies: each entity's tree is updated once.
void BehaviourTreeTick500(benchmark::State& state) {
    // Declared before the trees, so the entities outlive the trees that refer to them; the unique
    // pointers keep each address fixed even if the vector moves.
    std::vector<std::unique_ptr<Entity>> entities;
    std::vector<BehaviourTree<IEntity>> trees;
    entities.reserve(TREES);
    trees.reserve(TREES);
    for (int i = 0; i < TREES; ++i) {
        entities.push_back(std::make_unique<Entity>());
        if (i % 3 == 0) entities.back()->AddTag(TARGET_TAG);
        if (i % 3 == 1) entities.back()->AddTag(CHASE_TAG);
        trees.emplace_back(MakeTree(), *entities.back());
    }
    for (int warm = 0; warm < 10; ++warm)
        for (auto& tree : trees) tree.Update(0.016f);

    s_visits = 0;
    // Taken around the whole loop, so nothing inside it may allocate.
    const std::size_t allocationsBefore = AllocationCounter::Total();
    for (auto _ : state)
        for (auto& tree : trees) tree.Update(0.016f);
    const std::size_t allocations = AllocationCounter::Total() - allocationsBefore;

    // The flag divides by the iterations: 18,000 visits over 500 trees and 3 iterations give 12.
    state.counters["nodes_per_tick"] = benchmark::Counter(static_cast<double>(s_visits) / TREES,
                                                          benchmark::Counter::kAvgIterations);
    // Inverting the rate gives seconds per visit: 18,000 visits in 1.8 ms show as 100 ns.
    state.counters["time_per_node"] =
        benchmark::Counter(static_cast<double>(s_visits), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a tick allocated");
}
BENCHMARK(BehaviourTreeTick500);

} // namespace

BENCHMARK_MAIN();
