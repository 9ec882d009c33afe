/*
 * Checks the state machine that runs a game session and tells listeners about it. A transition
 * calls the listeners while the old state still shows, then changes the state and raises its
 * event; a call the current state does not allow does nothing. Ticks run only while playing, and
 * their listeners are kept in an order separate from that of the transitions. Recorders and event
 * handlers write into one journal that is compared whole, so order, repeats and the state seen at
 * each call are checked together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Modules/Gameplay/GameCycle.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGamePauseListener.h"
#include "Modules/Gameplay/IGameResumeListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Support/AllocationCounter.h"

using namespace Modules::Gameplay;

namespace {

using Journal = std::vector<std::string>;

const char* Name(GameState state) {
    switch (state) {
    case GameState::OFF: return "OFF";
    case GameState::PLAY: return "PLAY";
    case GameState::PAUSE: return "PAUSE";
    case GameState::FINISH: return "FINISH";
    }
    return "?";
}

// Takes every role and writes "<name>.<call>@<state the cycle shows>" for each call.
class Recorder : public virtual IGameStartListener,
                 public virtual IGamePauseListener,
                 public virtual IGameResumeListener,
                 public virtual IGameFinishListener,
                 public virtual IGameTickable,
                 public virtual IGameFixedTickable,
                 public virtual IGameLateTickable {
public:
    // The journal and the cycle are kept by reference, so both must outlive the recorder.
    Recorder(std::string name, Journal& journal, const GameCycle& cycle) : _name(std::move(name)), _journal(journal), _cycle(cycle) {}

    void OnStartGame() override { Note("start"); }
    void OnPauseGame() override { Note("pause"); }
    void OnResumeGame() override { Note("resume"); }
    void OnFinishGame() override { Note("finish"); }
    // Notes the call before running the hook, so a hook that changes the listeners or throws
    // cannot hide the tick.
    void Tick(float dt) override { Note("tick " + std::to_string(dt)); if (onTick) onTick(); }
    void FixedTick(float dt) override { Note("fixed " + std::to_string(dt)); }
    void LateTick(float dt) override { Note("late " + std::to_string(dt)); }

    std::function<void()> onTick;

private:
    // Reads the state at the moment of the call, which is how the journal shows whether a change
    // came before or after it.
    void Note(const std::string& call) { _journal.push_back(_name + "." + call + "@" + Name(_cycle.State())); }

    std::string _name;
    Journal& _journal;
    const GameCycle& _cycle;
};

// Takes a single role, so a test can run its own code inside the start transition, such as
// throwing or changing the listeners.
class StartOnly : public virtual IGameStartListener {
public:
    explicit StartOnly(std::function<void()> call) : _call(std::move(call)) {}
    void OnStartGame() override { _call(); }

private:
    std::function<void()> _call;
};

class GameCycleTest : public ::testing::Test {
protected:
    GameCycleTest() {
        // These subscriptions come before any a test adds. There is none for the fixed and late
        // ticks, so a test interested in those events adds its own.
        cycle.OnStarted.Subscribe(Engine::Action<>([this] { journal.push_back(std::string("OnStarted@") + Name(cycle.State())); }));
        cycle.OnPaused.Subscribe(Engine::Action<>([this] { journal.push_back(std::string("OnPaused@") + Name(cycle.State())); }));
        cycle.OnResumed.Subscribe(Engine::Action<>([this] { journal.push_back(std::string("OnResumed@") + Name(cycle.State())); }));
        cycle.OnFinished.Subscribe(Engine::Action<>([this] { journal.push_back(std::string("OnFinished@") + Name(cycle.State())); }));
        cycle.OnTick.Subscribe(Engine::Action<float>([this](float) { journal.push_back("OnTick"); }));
    }

    std::shared_ptr<Recorder> Make(const std::string& name) { return std::make_shared<Recorder>(name, journal, cycle); }

    GameCycle cycle;
    Journal journal;
};

} // namespace

TEST_F(GameCycleTest, TransitionsTellListenersInTheOldStateThenRaiseTheEventInTheNew) {
    cycle.AddListener(Make("a"));
    cycle.AddListener(Make("b"));
    EXPECT_TRUE(cycle.IsOff());

    cycle.Start();
    cycle.Pause();
    cycle.Resume();
    cycle.Finish();

    EXPECT_EQ(journal, (Journal{"a.start@OFF", "b.start@OFF", "OnStarted@PLAY", "a.pause@PLAY", "b.pause@PLAY",
                                "OnPaused@PAUSE", "a.resume@PAUSE", "b.resume@PAUSE", "OnResumed@PLAY",
                                "a.finish@PLAY", "b.finish@PLAY", "OnFinished@FINISH"}));
    EXPECT_TRUE(cycle.IsFinished());
}

TEST_F(GameCycleTest, CallsInAStateThatDoesNotAllowThemDoNothing) {
    // Each accepted call journals two entries, one from the listener and one from the event, so
    // journalled is twice the number of accepted calls. In Start, Pause, Pause, Start two are
    // accepted, giving 4: the repeat is ignored and Start does not resume a paused game.
    struct Case {
        std::vector<void (GameCycle::*)()> calls;
        GameState end;
        std::size_t journalled;
    };
    const std::vector<Case> cases = {
        {{&GameCycle::Pause, &GameCycle::Resume, &GameCycle::Finish}, GameState::OFF, 0},
        {{&GameCycle::Start, &GameCycle::Start, &GameCycle::Resume}, GameState::PLAY, 2},
        {{&GameCycle::Start, &GameCycle::Pause, &GameCycle::Pause, &GameCycle::Start}, GameState::PAUSE, 4},
        {{&GameCycle::Start, &GameCycle::Pause, &GameCycle::Finish}, GameState::FINISH, 6},
        {{&GameCycle::Start, &GameCycle::Finish, &GameCycle::Start, &GameCycle::Resume, &GameCycle::Pause,
          &GameCycle::Finish},
         GameState::FINISH, 4},
    };
    // Each case gets a new cycle, since none of the calls leads out of FINISH.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        GameCycle local;
        Journal seen;
        local.AddListener(std::make_shared<Recorder>("r", seen, local));
        local.OnStarted.Subscribe(Engine::Action<>([&] { seen.push_back("started"); }));
        local.OnPaused.Subscribe(Engine::Action<>([&] { seen.push_back("paused"); }));
        local.OnResumed.Subscribe(Engine::Action<>([&] { seen.push_back("resumed"); }));
        local.OnFinished.Subscribe(Engine::Action<>([&] { seen.push_back("finished"); }));
        for (auto call : cases[i].calls) (local.*call)();
        EXPECT_EQ(local.State(), cases[i].end) << "case " << i;
        EXPECT_EQ(seen.size(), cases[i].journalled) << "case " << i;
    }
}

TEST_F(GameCycleTest, ListenersAreHeldOnceInSubscriptionOrderAndAFreedPlaceIsReused) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    EXPECT_FALSE(cycle.AddListener(nullptr));
    EXPECT_TRUE(cycle.AddListener(a));
    EXPECT_FALSE(cycle.AddListener(a));
    EXPECT_TRUE(cycle.AddListener(b));
    EXPECT_TRUE(cycle.DelListener(a));
    EXPECT_FALSE(cycle.DelListener(a));
    EXPECT_FALSE(cycle.DelListener(nullptr));
    EXPECT_TRUE(cycle.AddListener(c)); // takes a's place in the set, but ticks after b

    cycle.Start();
    cycle.Tick(0.5f);
    // Removing the first listener freed its slot, and the start call finds the newcomer there,
    // ahead of b. Ticks are kept in their own list, where the newcomer stands at the end.
    EXPECT_EQ(journal, (Journal{"c.start@OFF", "b.start@OFF", "OnStarted@PLAY", "b.tick 0.500000@PLAY",
                                "c.tick 0.500000@PLAY", "OnTick"}));
}

TEST_F(GameCycleTest, TicksRunOnlyWhilePlayingAndRaiseTheirEventAlsoWithoutListeners) {
    // The result tells whether the tick ran: false before Start and again while paused.
    EXPECT_FALSE(cycle.Tick(0.1f));
    cycle.Start();
    journal.clear();
    EXPECT_TRUE(cycle.Tick(0.1f));
    EXPECT_EQ(journal, Journal{"OnTick"});

    auto a = Make("a");
    cycle.AddListener(a);
    float fixed = 0, late = 0;
    cycle.OnFixedTick.Subscribe(Engine::Action<float>([&](float dt) { fixed = dt; }));
    cycle.OnLateTick.Subscribe(Engine::Action<float>([&](float dt) { late = dt; }));
    journal.clear();
    EXPECT_TRUE(cycle.FixedTick(0.02f));
    EXPECT_TRUE(cycle.LateTick(0.25f));
    EXPECT_EQ(journal, (Journal{"a.fixed 0.020000@PLAY", "a.late 0.250000@PLAY"}));
    EXPECT_FLOAT_EQ(fixed, 0.02f);
    EXPECT_FLOAT_EQ(late, 0.25f);

    cycle.Pause();
    journal.clear();
    EXPECT_FALSE(cycle.Tick(0.1f));
    EXPECT_FALSE(cycle.FixedTick(0.1f));
    EXPECT_FALSE(cycle.LateTick(0.1f));
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameCycleTest, TickListChangesDuringATickTakeEffectOnTheNextTick) {
    auto a = Make("a"), b = Make("b"), late = Make("late");
    cycle.AddListener(a);
    cycle.AddListener(b);
    // The first listener removes itself and b and adds a new one in the middle of the tick. The
    // tick works on a snapshot, so b still gets 1.0 and the newcomer waits for 2.0.
    a->onTick = [&] {
        cycle.DelListener(a);
        cycle.DelListener(b);
        cycle.AddListener(late);
    };
    cycle.Start();
    journal.clear();

    cycle.Tick(1.0f);
    cycle.Tick(2.0f);
    EXPECT_EQ(journal, (Journal{"a.tick 1.000000@PLAY", "b.tick 1.000000@PLAY", "OnTick", "late.tick 2.000000@PLAY", "OnTick"}));
}

TEST_F(GameCycleTest, AFailingListenerStopsTheTransitionAndKeepsTheState) {
    cycle.AddListener(Make("a"));
    cycle.AddListener(std::make_shared<StartOnly>([] { throw std::runtime_error("broken"); }));
    cycle.AddListener(Make("c"));

    // The exception leaves Start before the state change, so the cycle stays off, the third
    // listener is never called and OnStarted is not raised.
    EXPECT_THROW(cycle.Start(), std::runtime_error);
    EXPECT_TRUE(cycle.IsOff());
    EXPECT_EQ(journal, Journal{"a.start@OFF"});
}

TEST_F(GameCycleTest, ChangingTheListenerSetDuringATransitionFailsIt) {
    auto extra = Make("extra");
    // Adding to the set while the transition walks it makes the walk fail with an exception,
    // before b is called and before the state changes.
    cycle.AddListener(std::make_shared<StartOnly>([&] { cycle.AddListener(extra); }));
    cycle.AddListener(Make("b"));

    EXPECT_THROW(cycle.Start(), Engine::InvalidOperationException);
    EXPECT_TRUE(cycle.IsOff());
    EXPECT_TRUE(journal.empty());

    // Subscribing from the event after the transition is fine.
    GameCycle other;
    Journal seen;
    auto late = std::make_shared<Recorder>("late", seen, other);
    // The event comes after the walk has ended, so adding is allowed here. The recorder has missed
    // the start call and gets only the tick.
    other.OnStarted.Subscribe(Engine::Action<>([&] { EXPECT_TRUE(other.AddListener(late)); }));
    other.Start();
    other.Tick(1.0f);
    EXPECT_EQ(seen, Journal{"late.tick 1.000000@PLAY"});
}

TEST_F(GameCycleTest, TicksAllocateNothingOnceTheSnapshotsHaveGrown) {
    // Only adds numbers, so any allocation counted below comes from the cycle itself and not from
    // a listener.
    class Quiet : public virtual IGameTickable, public virtual IGameFixedTickable, public virtual IGameLateTickable {
    public:
        void Tick(float dt) override { total += dt; }
        void FixedTick(float dt) override { total += dt; }
        void LateTick(float dt) override { total += dt; }
        float total = 0;
    };
    std::vector<std::shared_ptr<Quiet>> quiet;
    GameCycle fresh;
    for (int i = 0; i < 50; ++i) {
        quiet.push_back(std::make_shared<Quiet>());
        fresh.AddListener(quiet.back());
    }
    fresh.Start();
    // One call of each kind lets the snapshots grow to 50 entries; counting starts after that,
    // since this growth may allocate.
    fresh.Tick(0.1f);
    fresh.FixedTick(0.1f);
    fresh.LateTick(0.1f);

    const long before = TestSupport::AllocationCounter::Total();
    for (int frame = 0; frame < 100; ++frame) {
        fresh.FixedTick(0.02f);
        fresh.Tick(0.016f);
        fresh.LateTick(0.016f);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total(), before);
    // Confirms that the listeners were really reached, since ticks that did nothing would also
    // allocate nothing.
    EXPECT_GT(quiet[0]->total, 0.0f);
}
