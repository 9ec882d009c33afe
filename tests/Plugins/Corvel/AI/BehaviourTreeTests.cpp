/*
 * Drives behaviour tree nodes one tick at a time and compares both the states they return and the
 * calls they make. Probe nodes answer with scripted states and write their hooks as "name.Hook"
 * into the Journal that is passed along as the source, so the exact order of enable, update, abort
 * and disable can be read back. Take empties the journal between steps, which limits an
 * expectation to the calls since the last one. The tests go from single nodes to composites, then
 * to the decorator, the aborter and the lookup by name.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/BehaviourTree.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAborter.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAction.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeCondition.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeDecorator.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSelector.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSequence.h"

using namespace Corvel::AI;

namespace {

// The source every node receives: a journal of the calls.
struct Journal {
    std::vector<std::string> lines;
    // Hands over the lines and leaves the journal empty in one step, so a later Take does not see
    // them again.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Node = BehaviourNode<Journal>;
using NodePtr = Node::NodePtr;
using State = Node::State;
constexpr State RUNNING = State::RUNNING;
constexpr State SUCCESS = State::SUCCESS;
constexpr State FAILURE = State::FAILURE;

// Returns its scripted results in turn (the last one repeats) and journals every call.
class Probe : public Node {
public:
    Probe(std::string name, std::deque<State> results) : Node(std::move(name)), _results(std::move(results)) {}

protected:
    State OnUpdate(Journal& j, float) override {
        j.lines.push_back(Name() + ".Update");
        // The script must hold at least one state. With {RUNNING, RUNNING, SUCCESS} the third
        // update and those after it return SUCCESS, because the last entry is not popped.
        const State state = _results.front();
        if (_results.size() > 1) _results.pop_front();
        return state;
    }
    void OnEnable(Journal& j) override { j.lines.push_back(Name() + ".Enable"); }
    void OnDisable(Journal& j) override { j.lines.push_back(Name() + ".Disable"); }
    void OnAbort(Journal& j) override { j.lines.push_back(Name() + ".Abort"); }

private:
    std::deque<State> _results;
};

// Returns the base pointer type, so probes can go straight into a child list.
NodePtr P(const std::string& name, std::deque<State> results) { return std::make_shared<Probe>(name, std::move(results)); }

using Lines = std::vector<std::string>;

} // namespace

TEST(BehaviourNode, RunEnablesBeforeTheFirstUpdateAndDisablesAfterTheFinishingOne) {
    Journal j;
    auto node = P("a", {RUNNING, RUNNING, SUCCESS});
    EXPECT_EQ(node->Run(j, 0.1f), RUNNING);
    EXPECT_TRUE(node->IsRunning());
    EXPECT_EQ(node->Run(j, 0.1f), RUNNING);
    EXPECT_EQ(node->Run(j, 0.1f), SUCCESS);
    EXPECT_FALSE(node->IsRunning());
    // Enable comes once, before the first of three updates, and Disable directly after the update
    // that returned SUCCESS.
    EXPECT_EQ(j.Take(), (Lines{"a.Enable", "a.Update", "a.Update", "a.Update", "a.Disable"}));

    // A condition finishes in the run that enabled it.
    auto condition = std::make_shared<BehaviourNodeCondition<Journal>>("c", [](Journal& jj) {
        jj.lines.push_back("c.Test");
        return false;
    });
    // The lambda's false becomes FAILURE; a condition has no running state to pass through.
    EXPECT_EQ(condition->Run(j, 0.1f), FAILURE);
    EXPECT_FALSE(condition->IsRunning());
    EXPECT_EQ(j.Take(), (Lines{"c.Test"}));

    int calls = 0;
    auto action = std::make_shared<BehaviourNodeAction<Journal>>("act", [&calls](Journal&) { ++calls; });
    EXPECT_EQ(action->Run(j, 0.1f), SUCCESS);
    EXPECT_EQ(calls, 1);
}

TEST(BehaviourNode, AbortStopsOnlyARunningNode) {
    Journal j;
    auto node = P("a", {RUNNING});
    // The node has not been run, so neither the abort nor the disable hook may be called.
    node->Abort(j);
    EXPECT_TRUE(j.lines.empty());
    node->Run(j, 0.1f);
    j.Take();
    node->Abort(j);
    EXPECT_FALSE(node->IsRunning());
    // Abort comes before Disable, and an aborted node is disabled just like a finished one.
    EXPECT_EQ(j.Take(), (Lines{"a.Abort", "a.Disable"}));
    node->Run(j, 0.1f);
    // After an abort the node starts over, so Enable is called again.
    EXPECT_EQ(j.Take(), (Lines{"a.Enable", "a.Update"}));
}

TEST(BehaviourComposites, SelectorAndSequenceMoveOneChildPerTickAndRestart) {
    struct Case {
        bool selector;
        State first, second;
        std::vector<State> results;  // of the composite over five ticks
        Lines updates;               // child updates over the five ticks, in order
    };
    // Reading the first row: on tick 1 a fails and the selector returns RUNNING because b is still
    // to come, on tick 2 b succeeds and so does the selector, and tick 3 starts at a again. A
    // child's result therefore costs one tick even when the next child could run at once.
    const Case cases[] = {
        // Selector: first fails, second succeeds; then restarts from the first.
        {true, FAILURE, SUCCESS, {RUNNING, SUCCESS, RUNNING, SUCCESS, RUNNING}, {"a", "b", "a", "b", "a"}},
        // Selector: both fail.
        {true, FAILURE, FAILURE, {RUNNING, FAILURE, RUNNING, FAILURE, RUNNING}, {"a", "b", "a", "b", "a"}},
        // Selector: the first succeeds at once, the second never runs.
        {true, SUCCESS, FAILURE, {SUCCESS, SUCCESS, SUCCESS, SUCCESS, SUCCESS}, {"a", "a", "a", "a", "a"}},
        // Sequence: both succeed.
        {false, SUCCESS, SUCCESS, {RUNNING, SUCCESS, RUNNING, SUCCESS, RUNNING}, {"a", "b", "a", "b", "a"}},
        // Sequence: the first fails at once.
        {false, FAILURE, SUCCESS, {FAILURE, FAILURE, FAILURE, FAILURE, FAILURE}, {"a", "a", "a", "a", "a"}},
        // Sequence: the second fails.
        {false, SUCCESS, FAILURE, {RUNNING, FAILURE, RUNNING, FAILURE, RUNNING}, {"a", "b", "a", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.selector ? "selector " : "sequence ") << static_cast<int>(c.first) << " "
                                        << static_cast<int>(c.second));
        Journal j;
        // A script of one state repeats it for good, so a child gives the same answer on all five
        // ticks.
        std::vector<NodePtr> children{P("a", {c.first}), P("b", {c.second})};
        // Both branches are converted to NodePtr because the conditional operator needs a common
        // type and the two composite pointers have none.
        NodePtr root = c.selector ? NodePtr(std::make_shared<BehaviourNodeSelector<Journal>>("root", children))
                                  : NodePtr(std::make_shared<BehaviourNodeSequence<Journal>>("root", children));
        std::vector<State> results;
        for (int tick = 0; tick < 5; ++tick) results.push_back(root->Run(j, 0.1f));
        EXPECT_EQ(results, c.results);
        Lines updates;
        // Leaves out the enable and disable lines. Taking one character as the name works because
        // the probes are called a and b.
        for (const std::string& line : j.lines)
            if (line.ends_with(".Update")) updates.push_back(line.substr(0, 1));
        EXPECT_EQ(updates, c.updates);
    }
}

TEST(BehaviourComposites, ThreeSucceedingActionsInSequenceTakeThreeTicks) {
    Journal j;
    std::vector<NodePtr> children;
    for (const char* name : {"a", "b", "c"})
        children.push_back(std::make_shared<BehaviourNodeAction<Journal>>(name, [name](Journal& jj) { jj.lines.push_back(name); }));
    BehaviourTree<Journal> tree(std::make_shared<BehaviourNodeSequence<Journal>>("root", children), j);
    // The cast gives access to NodeIndex and is valid because the root was built as this type just
    // above. Running the root directly also yields its state for comparison.
    auto& root = static_cast<BehaviourNodeSequence<Journal>&>(*tree.Root());
    std::vector<State> results;
    // One tick more than there are children, to show the restart.
    for (int tick = 0; tick < 4; ++tick) {
        results.push_back(root.Run(j, 0.1f));
    }
    EXPECT_EQ(results, (std::vector<State>{RUNNING, RUNNING, SUCCESS, RUNNING}));
    EXPECT_EQ(j.Take(), (Lines{"a", "b", "c", "a"}));
    // The fourth tick ran a again and it succeeded, so the index has moved on from 0 to 1.
    EXPECT_EQ(root.NodeIndex(), 1);
}

TEST(BehaviourComposites, AnEmptySelectorFailsAndAnEmptySequenceSucceeds) {
    Journal j;
    BehaviourNodeSelector<Journal> selector("s", std::vector<NodePtr>{});
    // A null child is dropped on construction, which leaves this sequence as empty as the selector
    // above.
    BehaviourNodeSequence<Journal> sequence("q", std::vector<NodePtr>{nullptr});
    EXPECT_EQ(selector.Run(j, 0.1f), FAILURE);
    EXPECT_EQ(sequence.Run(j, 0.1f), SUCCESS);
    EXPECT_TRUE(sequence.Nodes().empty());
    // With no children there is no current child to pass the abort to, and the call must still
    // return normally.
    selector.Abort(j);
}

TEST(BehaviourComposites, AbortingASequenceAbortsOnlyItsCurrentChild) {
    Journal j;
    BehaviourTree<Journal> tree(
        std::make_shared<BehaviourNodeSequence<Journal>>("root", std::vector<NodePtr>{P("a", {SUCCESS}), P("b", {RUNNING}), P("c", {SUCCESS})}),
        j);
    tree.Abort();
    EXPECT_TRUE(j.lines.empty());  // the root is not running: nothing is called
    // The first tick finishes a and the second starts b, which keeps running.
    tree.Update(0.1f);
    tree.Update(0.1f);
    j.Take();
    tree.Abort();
    // By now a has finished and c has not started, so neither hears of the abort.
    EXPECT_EQ(j.Take(), (Lines{"b.Abort", "b.Disable"}));
    EXPECT_FALSE(tree.Root()->IsRunning());
    tree.Update(0.1f);  // enabled again: back to the first child
    EXPECT_EQ(j.Take(), (Lines{"a.Enable", "a.Update", "a.Disable"}));
}

TEST(BehaviourDecorator, CallsItsActionsAroundTheWrappedNodeAndAbortsInOrder) {
    Journal j;
    // Makes an action that writes its text to the journal. Capturing the bare pointer is fine
    // because the texts are string literals, which live as long as the program.
    auto log = [](const char* text) { return Engine::Action<Journal&>([text](Journal& jj) { jj.lines.push_back(text); }); };
    BehaviourNodeDecorator<Journal> decorator(P("inner", {RUNNING}), log("enableAction"), log("disableAction"),
                                              log("updateAction"), log("abortAction"));
    EXPECT_EQ(decorator.Name(), "inner");
    EXPECT_EQ(decorator.Run(j, 0.1f), RUNNING);
    // The decorator's enable and update actions both run before the wrapped node is touched.
    EXPECT_EQ(j.Take(), (Lines{"enableAction", "updateAction", "inner.Enable", "inner.Update"}));
    decorator.Abort(j);
    // On abort the order nests: the decorator's abort action comes first, its disable action last,
    // and the wrapped node is aborted and disabled in between.
    EXPECT_EQ(j.Take(), (Lines{"abortAction", "inner.Abort", "inner.Disable", "disableAction"}));

    // Empty actions are skipped; the wrapped result passes through.
    BehaviourNodeDecorator<Journal> bare(P("x", {FAILURE}), {}, {}, {}, {});
    EXPECT_EQ(bare.Run(j, 0.1f), FAILURE);
    // A missing wrapped node is refused on construction, while missing actions are accepted.
    EXPECT_THROW(BehaviourNodeDecorator<Journal>(nullptr, {}, {}, {}, {}), Engine::ArgumentNullException);
}

TEST(BehaviourAborter, AbortsTheRunningNodeOnARealChangeOneChangePerTick) {
    Journal j;
    bool first = true, second = true;
    // The conditions read the two flags by reference, so assigning a flag below changes what the
    // aborter sees on its next run.
    BehaviourNodeAborter<Journal> aborter(P("inner", {RUNNING}),
                                          {[&first](Journal&) { return first; }, [&second](Journal&) { return second; }});
    EXPECT_EQ(aborter.Name(), "inner");
    // Both conditions hold from the start: that is no change, so nothing is aborted.
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(aborter.Run(j, 0.1f), RUNNING);
    EXPECT_EQ(j.Take(), (Lines{"inner.Enable", "inner.Update", "inner.Update", "inner.Update"}));

    // Both change at once: the first change aborts this tick (and the node starts afresh), the
    // second the next tick.
    first = false;
    second = false;
    aborter.Run(j, 0.1f);
    // The abort and the fresh start fall into the same run, so no tick is lost to the change.
    EXPECT_EQ(j.Take(), (Lines{"inner.Abort", "inner.Disable", "inner.Enable", "inner.Update"}));
    aborter.Run(j, 0.1f);
    EXPECT_EQ(j.Take(), (Lines{"inner.Abort", "inner.Disable", "inner.Enable", "inner.Update"}));
    aborter.Run(j, 0.1f);
    // Nothing has changed since the last run, so the node just goes on.
    EXPECT_EQ(j.Take(), (Lines{"inner.Update"}));
    // The remembered values now match both flags. As one change is taken in per run, the second
    // flag's old value had to outlast the first of these runs, or its change would have been
    // missed.
    EXPECT_EQ(aborter.States(), (std::vector<bool>{false, false}));

    // Aborting the aborter aborts the wrapped node.
    aborter.Abort(j);
    EXPECT_EQ(j.Take(), (Lines{"inner.Abort", "inner.Disable"}));
}

TEST(BehaviourTreeFind, PrefersADirectChildAndLooksThroughWrappers) {
    Journal j;
    // Shares its name with the next node but sits one level deeper, under branch.
    auto grandchild = P("target", {SUCCESS});
    auto direct = P("target", {SUCCESS});
    auto wrapped = P("wrapped", {SUCCESS});
    auto deep = P("deep", {SUCCESS});
    auto branch = std::make_shared<BehaviourNodeSequence<Journal>>("branch", std::vector<NodePtr>{grandchild});
    auto decorator = std::make_shared<BehaviourNodeDecorator<Journal>>(wrapped, nullptr, nullptr, nullptr, nullptr);
    auto inner = std::make_shared<BehaviourNodeSelector<Journal>>("inner", std::vector<NodePtr>{deep});
    // No conditions, so this aborter serves purely as a wrapper to look through.
    auto aborter = std::make_shared<BehaviourNodeAborter<Journal>>(inner, std::vector<Engine::Delegate<bool(Journal&)>>{});
    BehaviourTree<Journal> tree(
        std::make_shared<BehaviourNodeSelector<Journal>>("root", std::vector<NodePtr>{branch, direct, decorator, aborter}), j);

    // The branch holding the grandchild comes first in the child list, yet the direct child wins:
    // the children's own names are compared before their subtrees are searched.
    EXPECT_EQ(tree.FindChild("target"), direct);
    // The tree also compares the root's name, unlike the lookup on a composite node further down.
    EXPECT_EQ(tree.FindChild("root"), tree.Root());
    EXPECT_EQ(tree.FindChild("wrapped"), decorator);  // the decorator carries the wrapped name
    // Asked directly, the decorator looks at the node it wraps and not at itself, so the same name
    // gives a different node here.
    EXPECT_EQ(decorator->FindChild("wrapped"), wrapped);
    // Found two levels down, through the aborter and then the selector it wraps.
    EXPECT_EQ(tree.FindChild("deep"), deep);
    // Names are compared with case, and a name without a match gives null.
    EXPECT_EQ(tree.FindChild("Target"), nullptr);
    EXPECT_EQ(tree.FindChild(""), nullptr);
    EXPECT_EQ(tree.FindChild("missing"), nullptr);
    EXPECT_EQ(branch->FindChild("branch"), nullptr);  // a composite does not compare its own name
}
