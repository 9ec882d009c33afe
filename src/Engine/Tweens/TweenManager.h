#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/LoopType.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/TweenReservation.h"

namespace Engine {

class EngineObject;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
} // namespace UI

// The engine service that owns and ticks every tween (Runtime::GetService<TweenManager>(); game
// code goes through Tweens). Tweens tick in the frame's tween phase (FrameHooks::OnTweens):
// those made before the phase tick in it, those made during it (completions) from the next
// frame. Storage is reserved up front (SetCapacity, Reserve), and slots are reused, so ticking and
// reusing tweens allocates nothing.
class TweenManager : public std::enable_shared_from_this<TweenManager> {
public:
    static constexpr int DEFAULT_TWEENS_CAPACITY = 200;
    static constexpr int DEFAULT_SEQUENCES_CAPACITY = 50;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Reserves room for this many tweens and sequences at once (more still work, growing the
    // storage). Never shrinks. Negative values throw ArgumentOutOfRangeException.
    void SetCapacity(int tweens, int sequences);
    int TweensCapacity() const noexcept { return _tweensCapacity; }
    // Room for `tweens` more tweens at once while the reservation lives (see TweenReservation).
    // Negative values throw ArgumentOutOfRangeException.
    TweenReservation Reserve(int tweens);
    // The room the live reservations hold, on top of TweensCapacity().
    int ReservedTweens() const noexcept { return _reservedTweens; }
    int SequencesCapacity() const noexcept { return _sequencesCapacity; }
    // Running tweens (sequences not counted) and running sequences.
    int ActiveTweens() const noexcept { return _activeTweens; }
    int ActiveSequences() const noexcept { return _activeSequences; }

    Tween To(Func<float> getter, Action<float> setter, float endValue, float duration);
    Tween Fade(const std::shared_ptr<UI::CanvasGroup>& group, float endAlpha, float duration);
    Tween Fade(const std::shared_ptr<UI::Image>& image, float endAlpha, float duration);
    Tween ColorTo(const std::shared_ptr<UI::Image>& image, Color endColor, float duration);
    Tween Scale(const std::shared_ptr<Transform>& transform, Vector3 endScale, float duration);
    Sequence CreateSequence();

    // Kills every tween and sequence without completing them.
    void KillAll();

    // Handle operations (see Tween and Sequence).
    bool IsActive(const Tween& tween) const;
    void SetEase(const Tween& tween, Ease ease);
    void SetLoops(const Tween& tween, int loops, LoopType loopType);
    void SetUnscaled(const Tween& tween, bool unscaled);
    void SetLink(const Tween& tween, const std::shared_ptr<const EngineObject>& object);
    void SetOnComplete(const Tween& tween, Action<> callback);
    void Kill(const Tween& tween, bool complete);
    void Append(const Sequence& sequence, const Tween& tween);

    // The tween phase; called by the frame hook.
    void Tick();

private:
    enum class Kind : std::uint8_t { Float, CanvasGroupAlpha, ImageAlpha, ImageColor, LocalScale, Sequence };

    struct Slot {
        int index = -1;
        std::uint64_t id = 0;
    };

    struct Record {
        std::uint64_t id = 0; // 0: free
        Kind kind = Kind::Float;
        Ease ease = Ease::Unset;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool started = false;    // start value read
        bool completing = false; // completion running
        int loops = 1;           // -1: forever
        int completedLoops = 0;
        float duration = 0.0f;
        float elapsed = 0.0f; // within the current cycle
        float from[4] = {};
        float to[4] = {};
        int sequence = -1;     // record index of the sequence driving it
        int sequenceSlot = -1; // a sequence's entry in _sequences
        Func<float> getter;
        Action<float> setter;
        std::shared_ptr<UI::CanvasGroup> group;
        std::shared_ptr<UI::Image> image;
        std::shared_ptr<Transform> transform;
        std::shared_ptr<const EngineObject> link;
        Action<> onComplete;
    };

    struct SequenceData {
        std::vector<Slot> items;
        std::size_t current = 0;
    };

    friend class TweenReservation;
    void Release(int tweens) noexcept { _reservedTweens -= tweens; }
    // Grows the storage to the capacities and the reserved room.
    void Grow();

    Record* Find(const Tween& tween);
    const Record* Find(const Tween& tween) const;
    bool Matches(Slot slot) const;
    Slot NewRecord(Kind kind, float duration);
    void Free(int index);
    bool Broken(const Record& record) const;
    void ReadStart(Record& record);
    void Apply(Record& record, float eased);
    void ApplyEnd(Record& record);
    // Moves a tween on by dt; true when it has finished, with the time left over in `leftover`.
    bool Advance(Slot slot, float dt, float& leftover);
    bool AdvanceSequence(Slot slot, float dt, float& leftover);
    // Runs the completion, then frees the tween.
    void Finish(Slot slot);
    void CompleteNow(Slot slot);

    std::deque<Record> _records; // deque: records stay in place while completions add tweens
    std::vector<int> _freeRecords;
    std::deque<SequenceData> _sequences;
    std::vector<int> _freeSequences;
    std::vector<Slot> _active; // top-level tweens in creation order (stale entries dropped each tick)
    std::vector<Slot> _snapshot;
    int _tweensCapacity = 0;
    int _reservedTweens = 0;
    int _sequencesCapacity = 0;
    int _activeTweens = 0;
    int _activeSequences = 0;
};

} // namespace Engine
