#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweens/TweenManager.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenReservation;
using Engine::Tweens;

class TweenTest : public EngineTesting::EngineTest {
protected:
    // A float tween over `value`, linear unless told otherwise.
    Tween FloatTween(float& value, float end, float duration, Ease ease = Ease::Linear) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration).SetEase(ease);
    }
};

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f);
    FloatTween(unscaled, 1.0f, 1.0f).SetUnscaled(true);

    Engine::Time::SetTimeScale(0.0f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);

    Engine::Time::SetTimeScale(1.0f);
    Step(0.25f);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(unscaled, 0.75f);

    Engine::Time::SetTimeScale(2.0f);
    Step(0.25f);
    EXPECT_EQ(scaled, 0.75f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    float value = 2.0f;
    int completions = 0;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
    tween.OnComplete([&] { ++completions; });

    Step(0.5f); // start read at the first tick: 2 + 2 * OutQuad(0.5)
    EXPECT_FLOAT_EQ(value, 3.5f);
    EXPECT_TRUE(tween.IsActive());
    Step(0.7f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    Step(0.5f);
    EXPECT_EQ(completions, 1);
    // A stale handle does nothing.
    tween.SetEase(Ease::InBack).OnComplete([&] { completions = 100; }).Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TargetsOfEachKind) {
    auto object = Engine::GameObject::Create("view");
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto image = object->AddComponent<Engine::UI::Image>();
    auto other = Engine::GameObject::Create("other")->AddComponent<Engine::UI::Image>();
    group->SetAlpha(1.0f);
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    other->SetColor({0.0f, 0.0f, 0.0f, 0.0f});

    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(image, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(other, {1.0f, 0.5f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(object->Transform(), 3.0f, 1.0f).SetEase(Ease::Linear);

    Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.75f);
    EXPECT_FLOAT_EQ(image->Color().r, 0.2f); // an alpha fade keeps the colour
    EXPECT_TRUE(other->Color().Equals({0.5f, 0.25f, 0.0f, 0.5f}));
    EXPECT_TRUE(object->Transform()->LocalScale().Equals({2.0f, 2.0f, 2.0f}));

    // A fade reads its start when it first ticks, so a change made before that counts.
    group->SetAlpha(0.2f);
    Tweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
    group->SetAlpha(0.6f);
    Step(0.5f); // the first fade (at its end now) writes 0, then the second starts from there
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    float value = 0.0f;
    bool completed = false;
    FloatTween(value, 1.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { completed = true; });

    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        Step(0.25f);
        seen.push_back(value);
    }
    const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f,
                                         0.25f, 0.5f, 0.75f, 1.0f};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(completed);

    // An even count ends at the start; the ease runs backwards on the way back.
    float back = 0.0f;
    FloatTween(back, 1.0f, 1.0f, Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_FLOAT_EQ(back, 0.25f); // InQuad(1 - 0.5)
    Step(0.6f);
    EXPECT_EQ(back, 0.0f);
}

TEST_F(TweenTest, RestartAndEndlessLoops) {
    float restart = 0.0f;
    float endless = 0.0f;
    bool endlessCompleted = false;
    FloatTween(restart, 1.0f, 1.0f).SetLoops(2);
    Tween forever = FloatTween(endless, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    forever.OnComplete([&] { endlessCompleted = true; });

    Step(1.25f);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(endless, 0.75f);
    Step(1.0f);
    EXPECT_EQ(restart, 1.0f); // done after two cycles
    EXPECT_FLOAT_EQ(endless, 0.25f);

    Steps(400, 0.25f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FALSE(endlessCompleted);
    // 102.25 s: cycle 102, on the way out again.
    EXPECT_FLOAT_EQ(endless, 0.25f);
}

TEST_F(TweenTest, SequencePlaysAppendedTweensInOrder) {
    auto image = Engine::GameObject::Create("blink")->AddComponent<Engine::UI::Image>();
    const Engine::Color original = Engine::Color::White();
    const Engine::Color blink = Engine::Color::Red();
    image->SetColor(original);
    std::vector<std::string> journal;

    Engine::Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::ColorTo(image, blink, 0.5f).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("show"); }))
        .Append(Tweens::ColorTo(image, original, 0.5f).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("hide"); }));
    sequence.OnComplete([&] { journal.push_back("sequence"); });
    EXPECT_EQ(Tweens::ActiveSequences(), 1);

    Step(0.25f);
    EXPECT_TRUE(image->Color().Equals({1.0f, 0.5f, 0.5f, 1.0f}));
    Step(0.5f); // the first ends, the time left over goes to the second, which starts from red
    EXPECT_EQ(journal, std::vector<std::string>{"show"});
    EXPECT_TRUE(image->Color().Equals({1.0f, 0.5f, 0.5f, 1.0f}));
    Step(0.25f);
    EXPECT_TRUE(image->Color().Equals(original));
    EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveTweens(), 0);
    EXPECT_EQ(Tweens::ActiveSequences(), 0);
}

TEST_F(TweenTest, SequenceFollowsItsOwnTimeBase) {
    float a = 0.0f;
    Engine::Sequence sequence = Tweens::CreateSequence();
    sequence.SetUnscaled(true);
    // The appended tween's own setting gives way to the sequence's; endless loops count as one.
    sequence.Append(FloatTween(a, 1.0f, 1.0f).SetUnscaled(false).SetLoops(-1));
    Engine::Time::SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_EQ(a, 0.5f);
    Step(0.5f);
    EXPECT_FALSE(sequence.IsActive());

    // Only running tweens that are in no sequence can be appended.
    float b = 0.0f;
    Tween shared = FloatTween(b, 1.0f, 1.0f);
    Engine::Sequence first = Tweens::CreateSequence();
    Engine::Sequence second = Tweens::CreateSequence();
    first.Append(shared);
    second.Append(shared).Append(Tween{});
    Engine::Time::SetTimeScale(1.0f);
    second.Kill();
    Step(0.5f);
    EXPECT_EQ(b, 0.5f);
    // A tween in a sequence is stopped through the sequence.
    shared.Kill();
    EXPECT_TRUE(shared.IsActive());
    first.Kill();
    EXPECT_FALSE(shared.IsActive());
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutCompleting) {
    auto owner = Engine::GameObject::Create("bullet");
    float value = 0.0f;
    bool completed = false;
    Tween tween = FloatTween(value, 1.0f, 1.0f).SetLink(owner).OnComplete([&] { completed = true; });
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);

    Engine::Destroy(owner);
    Step(0.5f); // destroyed at the end of this frame; the tween still ran in it
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);

    // Destroyed before the tween ends: killed at its next tick, no completion.
    auto second = Engine::GameObject::Create("second");
    completed = false;
    value = 0.0f;
    tween = FloatTween(value, 1.0f, 1.0f).SetLink(second).OnComplete([&] { completed = true; });
    Step(0.5f);
    Engine::DestroyImmediate(second);
    Step(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, 0.5f);

    // A destroyed target kills its tween too.
    auto group = Engine::GameObject::Create("panel")->AddComponent<Engine::UI::CanvasGroup>();
    Tween fade = Tweens::Fade(group, 0.0f, 1.0f);
    Engine::DestroyImmediate(group);
    Step(0.5f);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    float a = 0.0f;
    float b = 0.0f;
    int aDone = 0;
    int bDone = 0;
    Tween first = FloatTween(a, 1.0f, 1.0f).OnComplete([&] { ++aDone; });
    Tween second = FloatTween(b, 1.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++bDone; });
    Step(0.5f);

    first.Kill();
    second.Kill(true);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(b, 1.0f); // the end of the last cycle
    EXPECT_EQ(bDone, 1);
    Step(1.0f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(bDone, 1);

    // Completing a sequence completes what is left of it, in order.
    std::vector<std::string> journal;
    float c = 0.0f;
    float d = 0.0f;
    Engine::Sequence sequence = Tweens::CreateSequence();
    sequence.Append(FloatTween(c, 1.0f, 1.0f).OnComplete([&] { journal.push_back("c"); }))
        .Append(FloatTween(d, 2.0f, 1.0f).OnComplete([&] { journal.push_back("d"); }));
    sequence.OnComplete([&] { journal.push_back("sequence"); });
    sequence.Kill(true);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "d", "sequence"}));

    // Killing from inside its own completion is harmless.
    Tween self;
    int selfDone = 0;
    self = FloatTween(a, 0.0f, 0.1f).OnComplete([&] {
        ++selfDone;
        self.Kill(true);
    });
    Step(0.2f);
    EXPECT_EQ(selfDone, 1);
}

TEST_F(TweenTest, CompletionsMayStartTweensThatTickFromTheNextFrame) {
    float value = 0.0f;
    Tween next;
    FloatTween(value, 1.0f, 0.5f).OnComplete([&] { next = FloatTween(value, 0.0f, 1.0f); });
    Step(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(next.IsActive());
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);

    // A completion that throws is logged; the others still run.
    int ran = 0;
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([&] { ++ran; });
    Step(0.1f);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "boom");

    // So does a setter that throws: its tween ends, the frame goes on.
    float after = 0.0f;
    Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    FloatTween(after, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(after, 0.5f);
    EXPECT_EQ(log->Entries().back().message, "bad setter");
}

TEST_F(TweenTest, MissingTargetsGiveNoTween) {
    EXPECT_FALSE(Tweens::Fade(std::shared_ptr<Engine::UI::CanvasGroup>(), 1.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tweens::Scale(nullptr, 1.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tweens::To(nullptr, [](float) {}, 1.0f, 1.0f).IsActive());
    ASSERT_EQ(log->Entries().size(), 3u);
    EXPECT_EQ(log->Entries()[0].message, "Cannot fade a missing canvas group");
}

TEST_F(TweenTest, CapacityReservesAndGrowsWhenExceeded) {
    Tweens::SetTweensCapacity(1000, 100);
    auto manager = Engine::Runtime::GetService<Engine::TweenManager>();
    EXPECT_EQ(manager->TweensCapacity(), 1000);
    EXPECT_EQ(manager->SequencesCapacity(), 100);
    EXPECT_THROW(Tweens::SetTweensCapacity(-1, 0), Engine::ArgumentOutOfRangeException);

    std::vector<float> values(1100, 0.0f);
    for (float& v : values) FloatTween(v, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::ActiveTweens(), 1100);
    Step(0.5f);
    EXPECT_EQ(values.front(), 0.5f);
    EXPECT_EQ(values.back(), 0.5f);
    Tweens::KillAll();
    EXPECT_EQ(Tweens::ActiveTweens(), 0);
}

TEST_F(TweenTest, ResetDropsTweensAndOldHandlesStayStale) {
    float value = 0.0f;
    Tween old = FloatTween(value, 1.0f, 1.0f);
    Engine::Runtime::Reset();
    float other = 0.0f;
    FloatTween(other, 1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_EQ(Tweens::ActiveTweens(), 1);
}

// Free functions, so making a tween of them allocates no closure.
float s_tweened = 0.0f;
float ReadTweened() { return s_tweened; }
void WriteTweened(float value) { s_tweened = value; }

TEST_F(TweenTest, ReservedRoomTakesTweensBeyondTheCapacityWithoutAllocating) {
    auto manager = Engine::Runtime::GetService<Engine::TweenManager>();
    const int beyond = manager->TweensCapacity() + 100;
    auto makeAll = [&] {
        s_tweened = 0.0f;
        const long before = TestSupport::AllocationCounter::Total();
        for (int i = 0; i < beyond; ++i) Tweens::To(&ReadTweened, &WriteTweened, 1.0f, 1.0f);
        Step(0.5f);
        return TestSupport::AllocationCounter::Total() - before;
    };
    EXPECT_GT(makeAll(), 0); // past the capacity the storage grows
    Engine::Runtime::Reset();

    manager = Engine::Runtime::GetService<Engine::TweenManager>();
    {
        TweenReservation room = Tweens::Reserve(100);
        EXPECT_EQ(room.Tweens(), 100);
        EXPECT_EQ(manager->ReservedTweens(), 100);
        EXPECT_EQ(makeAll(), 0);
        EXPECT_EQ(Tweens::ActiveTweens(), beyond);
        EXPECT_NE(s_tweened, 0.0f); // they ticked
        Tweens::KillAll();
    }
    EXPECT_EQ(manager->ReservedTweens(), 0); // given back; the storage stays for the next holder
    const long before = TestSupport::AllocationCounter::Total();
    TweenReservation again = Tweens::Reserve(100);
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_EQ(makeAll(), 0);
    EXPECT_THROW(Tweens::Reserve(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(manager->ReservedTweens(), 100);
}

// Holders come one at a time (an enemy each): the lists grow in steps, not once per holder (that
// would be three more allocations a holder, and scatter what the holders allocate beside them),
// so the records, grown by half at least, are about all the reservations allocate.
TEST_F(TweenTest, ManySmallReservationsGrowTheListsInSteps) {
    constexpr int HOLDERS = 1000;
    auto manager = Engine::Runtime::GetService<Engine::TweenManager>();
    std::vector<TweenReservation> holders;
    holders.reserve(HOLDERS);
    const long before = TestSupport::AllocationCounter::Total();
    for (int i = 0; i < HOLDERS; ++i) holders.push_back(Tweens::Reserve(1));
    EXPECT_LT(TestSupport::AllocationCounter::Total() - before, 2 * HOLDERS);
    EXPECT_EQ(manager->ReservedTweens(), HOLDERS);
}

TEST_F(TweenTest, AReservationGivesItsRoomBackOnceWhereverItMoves) {
    auto manager = Engine::Runtime::GetService<Engine::TweenManager>();
    TweenReservation first = Tweens::Reserve(3);
    TweenReservation second = Tweens::Reserve(4);
    EXPECT_EQ(manager->ReservedTweens(), 7);

    TweenReservation moved = std::move(first);
    EXPECT_EQ(first.Tweens(), 0);
    EXPECT_EQ(moved.Tweens(), 3);
    first.Reset(); // holds nothing any more
    EXPECT_EQ(manager->ReservedTweens(), 7);
    moved = std::move(second); // gives its own 3 back, takes the 4
    EXPECT_EQ(manager->ReservedTweens(), 4);
    moved.Reset();
    moved.Reset();
    EXPECT_EQ(manager->ReservedTweens(), 0);

    // One made before a runtime reset leaves the new runtime's manager alone.
    TweenReservation old = Tweens::Reserve(5);
    Engine::Runtime::Reset();
    manager = Engine::Runtime::GetService<Engine::TweenManager>();
    TweenReservation current = Tweens::Reserve(2);
    old.Reset();
    EXPECT_EQ(manager->ReservedTweens(), 2);
}

} // namespace
