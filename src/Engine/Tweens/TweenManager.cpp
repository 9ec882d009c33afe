/*
 * Runs tweens and sequences from pooled records that are recycled through free lists. A Slot pairs
 * a record's index with the id it had when handed out, and Matches tells whether that user is
 * still there. Each frame Tick advances the top-level records; a sequence advances its own items,
 * and whatever reaches its end goes through Finish to Free. Getters, setters and completion
 * callbacks are caller code that may kill or create tweens, so slots are matched again after such
 * calls before their records are used further.
 */
#include "Engine/Tweens/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweens/Eases.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Engine {

namespace {

// Ids are never reused, across runtime resets too, so a stale handle never matches a new tween.
std::uint64_t s_nextId = 1;

// Room made once per sequence entry; clearing the items on release keeps it, so reused entries
// take their first eight appends without allocating.
constexpr std::size_t SEQUENCE_ITEMS_RESERVED = 8;

// Zero, negative, infinite and NaN durations all become 0, which Advance treats as ending at once;
// it therefore never divides by such a value.
float ValidDuration(float duration) { return duration > 0.0f && std::isfinite(duration) ? duration : 0.0f; }

// Cycle `cycle` (0-based) runs from the start to the end value, unless it is a yoyo's way back.
bool IsForward(LoopType type, int cycle) { return type == LoopType::Restart || cycle % 2 == 0; }

} // namespace

TweenManager::TweenManager() {
    SetCapacity(DEFAULT_TWEENS_CAPACITY, DEFAULT_SEQUENCES_CAPACITY);
    Runtime::Hooks().OnTweens.Subscribe(Action<>::Bind<&TweenManager::Tick>(this));
}

// The hook's binding points at this object, so it has to go before the object does.
TweenManager::~TweenManager() { Runtime::Hooks().OnTweens.Unsubscribe(Action<>::Bind<&TweenManager::Tick>(this)); }

void TweenManager::SetCapacity(int tweens, int sequences) {
    if (tweens < 0) throw ArgumentOutOfRangeException("tweens must not be negative");
    if (sequences < 0) throw ArgumentOutOfRangeException("sequences must not be negative");
    // Capacities only rise: after (200, 50), a call with (100, 80) leaves 200 tweens and gives 80
    // sequences. Both arguments are checked first, so a throw changes neither.
    _tweensCapacity = std::max(_tweensCapacity, tweens);
    _sequencesCapacity = std::max(_sequencesCapacity, sequences);
    Grow();
}

TweenReservation TweenManager::Reserve(int tweens) {
    if (tweens < 0) throw ArgumentOutOfRangeException("tweens must not be negative");
    _reservedTweens += tweens;
    Grow();
    // weak_from_this gives a usable pointer only when a shared_ptr owns the manager; the
    // reservation does not keep the manager alive.
    return {weak_from_this(), tweens};
}

void TweenManager::Grow() {
    // A sequence takes a record as well as an entry in _sequences, so its capacity counts here
    // too.
    std::size_t records = static_cast<std::size_t>(_tweensCapacity) + static_cast<std::size_t>(_reservedTweens) +
                          static_cast<std::size_t>(_sequencesCapacity);
    if (records > _records.size()) {
        // Reservations come one holder at a time: grow by half at least, so many small ones cost
        // a few allocations in all.
        if (_reservedTweens > 0) records = std::max(records, _records.size() + _records.size() / 2);
        _freeRecords.reserve(records);
        const std::size_t added = records - _records.size();
        while (_records.size() < records) _records.emplace_back();
        // In front, highest first, so the lowest new index is taken after the free ones.
        _freeRecords.insert(_freeRecords.begin(), added, 0);
        // Growing from 4 to 7 records puts 6, 5, 4 in front; indices are taken from the back, so
        // older free ones go first and then 4.
        for (std::size_t i = 0; i < added; ++i) _freeRecords[i] = static_cast<int>(records - 1 - i);
        // One place per record lets Tick copy the list without allocating as long as _active is no
        // longer than the pool. It can be longer for a while, since slots of freed tweens stay in
        // it until the next Tick.
        _active.reserve(records);
        _snapshot.reserve(records);
    }
    _freeSequences.reserve(static_cast<std::size_t>(_sequencesCapacity));
    while (_sequences.size() < static_cast<std::size_t>(_sequencesCapacity)) {
        _sequences.emplace_back().items.reserve(SEQUENCE_ITEMS_RESERVED);
        // Inserting in front keeps the lowest of the new entries nearest the back, where NewRecord
        // takes from.
        _freeSequences.insert(_freeSequences.begin(), static_cast<int>(_sequences.size() - 1));
    }
}

// ---------------------------------------------------------------- creation

TweenManager::Slot TweenManager::NewRecord(Kind kind, float duration) {
    int index;
    if (!_freeRecords.empty()) {
        index = _freeRecords.back();
        _freeRecords.pop_back();
    } else {
        // The capacities are no limit: with the pool used up, one record is added at a time.
        _records.emplace_back();
        index = static_cast<int>(_records.size() - 1);
    }
    Record& r = _records[static_cast<std::size_t>(index)];
    r.id = s_nextId++;
    r.kind = kind;
    r.duration = ValidDuration(duration);
    if (kind == Kind::Sequence) {
        if (_freeSequences.empty()) {
            _sequences.emplace_back().items.reserve(SEQUENCE_ITEMS_RESERVED);
            r.sequenceSlot = static_cast<int>(_sequences.size() - 1);
        } else {
            r.sequenceSlot = _freeSequences.back();
            _freeSequences.pop_back();
        }
        ++_activeSequences;
    } else {
        ++_activeTweens;
    }
    const Slot slot{index, r.id};
    // Tweens meant for a sequence are listed too, because they are appended only after creation;
    // Tick skips them and then drops them from the list.
    _active.push_back(slot);
    return slot;
}

Tween TweenManager::To(Func<float> getter, Action<float> setter, float endValue, float duration) {
    if (!getter || !setter) {
        Log::Error("A tween needs a getter and a setter");
        return {};
    }
    // The start value is not read yet but at the first advance. In a sequence that scales to 2 and
    // then to 1, the second tween thus starts from the 2 the first one left.
    const Slot slot = NewRecord(Kind::Float, duration);
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.to[0] = endValue;
    return {slot.index, slot.id};
}

Tween TweenManager::Fade(const std::shared_ptr<UI::CanvasGroup>& group, float endAlpha, float duration) {
    if (!group) {
        Log::Error("Cannot fade a missing canvas group");
        return {};
    }
    const Slot slot = NewRecord(Kind::CanvasGroupAlpha, duration);
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    // The record shares ownership of its target until it is freed, so the pointer stays valid even
    // after the object is marked destroyed.
    r.group = group;
    r.to[0] = endAlpha;
    return {slot.index, slot.id};
}

Tween TweenManager::Fade(const std::shared_ptr<UI::Image>& image, float endAlpha, float duration) {
    if (!image) {
        Log::Error("Cannot fade a missing image");
        return {};
    }
    const Slot slot = NewRecord(Kind::ImageAlpha, duration);
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.image = image;
    r.to[0] = endAlpha;
    return {slot.index, slot.id};
}

Tween TweenManager::ColorTo(const std::shared_ptr<UI::Image>& image, Color endColor, float duration) {
    if (!image) {
        Log::Error("Cannot tween the colour of a missing image");
        return {};
    }
    const Slot slot = NewRecord(Kind::ImageColor, duration);
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.image = image;
    r.to[0] = endColor.r;
    r.to[1] = endColor.g;
    r.to[2] = endColor.b;
    r.to[3] = endColor.a;
    return {slot.index, slot.id};
}

Tween TweenManager::Scale(const std::shared_ptr<Transform>& transform, Vector3 endScale, float duration) {
    if (!transform) {
        Log::Error("Cannot scale a missing transform");
        return {};
    }
    const Slot slot = NewRecord(Kind::LocalScale, duration);
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.transform = transform;
    r.to[0] = endScale.x;
    r.to[1] = endScale.y;
    r.to[2] = endScale.z;
    return {slot.index, slot.id};
}

Sequence TweenManager::CreateSequence() {
    // A sequence has no duration of its own; its items set its length. One that is still empty at
    // its first tick completes there, so append before that.
    const Slot slot = NewRecord(Kind::Sequence, 0.0f);
    return {slot.index, slot.id};
}

// ---------------------------------------------------------------- handles

bool TweenManager::Matches(Slot slot) const {
    // The bounds are tested before the record is read. If slot 3 is freed under id 10 and reused
    // under id 11, a handle holding (3, 10) fails on the id.
    return slot.id != 0 && slot.index >= 0 && static_cast<std::size_t>(slot.index) < _records.size() &&
           _records[static_cast<std::size_t>(slot.index)].id == slot.id;
}

TweenManager::Record* TweenManager::Find(const Tween& tween) {
    return Matches({tween._index, tween._id}) ? &_records[static_cast<std::size_t>(tween._index)] : nullptr;
}

const TweenManager::Record* TweenManager::Find(const Tween& tween) const {
    return Matches({tween._index, tween._id}) ? &_records[static_cast<std::size_t>(tween._index)] : nullptr;
}

bool TweenManager::IsActive(const Tween& tween) const { return Find(tween) != nullptr; }

void TweenManager::SetEase(const Tween& tween, Ease ease) {
    if (Record* r = Find(tween)) r->ease = ease;
}

void TweenManager::SetLoops(const Tween& tween, int loops, LoopType loopType) {
    Record* r = Find(tween);
    if (r == nullptr) return;
    // An endless item would keep its sequence from ever moving on, so it plays once. Append
    // applies the same rule to a tween made endless beforehand, which makes the order of the two
    // calls irrelevant.
    if (loops == 0 || loops < -1 || (loops == -1 && r->sequence >= 0)) loops = 1;
    r->loops = loops;
    r->loopType = loopType;
}

void TweenManager::SetUnscaled(const Tween& tween, bool unscaled) {
    if (Record* r = Find(tween)) r->unscaled = unscaled;
}

void TweenManager::SetLink(const Tween& tween, const std::shared_ptr<const EngineObject>& object) {
    if (Record* r = Find(tween)) r->link = object;
}

void TweenManager::SetOnComplete(const Tween& tween, Action<> callback) {
    if (Record* r = Find(tween)) r->onComplete = std::move(callback);
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    Record* r = Find(tween);
    // Items are left to their sequence. The completing test stops a completion callback that kills
    // its own tween from completing it a second time or freeing it under Finish.
    if (r == nullptr || r->sequence >= 0 || r->completing) return;
    if (complete)
        CompleteNow({tween._index, tween._id});
    else
        Free(tween._index);
}

void TweenManager::Append(const Sequence& sequence, const Tween& tween) {
    Record* seq = Find(sequence);
    Record* item = Find(tween);
    if (seq == nullptr || item == nullptr || seq == item || seq->kind != Kind::Sequence || item->sequence >= 0 ||
        item->completing)
        return;
    // From here on the index marks the tween as driven: Tick passes it over, and Kill and a second
    // Append ignore it. Progress it has already made is kept.
    item->sequence = sequence._index;
    if (item->loops < 0) item->loops = 1;
    _sequences[static_cast<std::size_t>(seq->sequenceSlot)].items.push_back({tween._index, tween._id});
}

void TweenManager::KillAll() {
    // Only top-level records are freed directly, as freeing a sequence frees its items. No
    // completion callbacks run.
    for (std::size_t i = 0; i < _records.size(); ++i)
        if (_records[i].id != 0 && _records[i].sequence < 0) Free(static_cast<int>(i));
    _active.clear();
}

// ---------------------------------------------------------------- values

void TweenManager::ReadStart(Record& r) {
    switch (r.kind) {
    case Kind::Float: r.from[0] = r.getter(); break;
    case Kind::CanvasGroupAlpha: r.from[0] = r.group->Alpha(); break;
    case Kind::ImageAlpha: r.from[0] = r.image->Color().a; break;
    case Kind::ImageColor: {
        const Color c = r.image->Color();
        r.from[0] = c.r;
        r.from[1] = c.g;
        r.from[2] = c.b;
        r.from[3] = c.a;
        break;
    }
    case Kind::LocalScale: {
        const Vector3 s = r.transform->LocalScale();
        r.from[0] = s.x;
        r.from[1] = s.y;
        r.from[2] = s.z;
        break;
    }
    case Kind::Sequence: break;
    }
}

void TweenManager::Apply(Record& r, float eased) {
    // Eased values outside [0, 1] extrapolate: from 0 to 10, an eased 1.1 gives 11. At exactly 1
    // the stored end value is used instead, because rounding can miss it: from 1e8 to 1 in floats,
    // the sum comes out as 0.
    auto at = [&](int i) { return r.from[i] + (r.to[i] - r.from[i]) * eased; };
    switch (r.kind) {
    case Kind::Float: r.setter(eased == 1.0f ? r.to[0] : at(0)); break;
    case Kind::CanvasGroupAlpha: r.group->SetAlpha(eased == 1.0f ? r.to[0] : at(0)); break;
    case Kind::ImageAlpha: {
        // The colour is read afresh on each step, so changes made to red, green and blue during
        // the fade survive.
        Color c = r.image->Color();
        c.a = eased == 1.0f ? r.to[0] : at(0);
        r.image->SetColor(c);
        break;
    }
    case Kind::ImageColor:
        r.image->SetColor(eased == 1.0f ? Color(r.to[0], r.to[1], r.to[2], r.to[3]) : Color(at(0), at(1), at(2), at(3)));
        break;
    case Kind::LocalScale:
        r.transform->SetLocalScale(eased == 1.0f ? Vector3(r.to[0], r.to[1], r.to[2]) : Vector3(at(0), at(1), at(2)));
        break;
    case Kind::Sequence: break;
    }
}

// The value at the end of the last cycle: the end value, or the start after a yoyo's way back.
void TweenManager::ApplyEnd(Record& r) {
    // With Yoyo, 2 loops end on cycle 1, the way back, and so at the start value; 3 loops end on
    // cycle 2 at the end value. An endless tween counts as being in its first cycle.
    const int last = r.loops > 0 ? r.loops - 1 : 0;
    Apply(r, IsForward(r.loopType, last) ? 1.0f : 0.0f);
}

bool TweenManager::Broken(const Record& r) const {
    // Pointers the record's kind does not use are null and count as intact.
    auto destroyed = [](const EngineObject* o) { return o != nullptr && o->IsDestroyed(); };
    return destroyed(r.link.get()) || destroyed(r.group.get()) || destroyed(r.image.get()) ||
           destroyed(r.transform.get());
}

// ---------------------------------------------------------------- ticking

void TweenManager::Tick() {
    if (_active.empty()) return;
    // Callbacks may add to _active during the walk, which could invalidate its iterators. With the
    // copy, tweens created meanwhile get their first advance in the next frame.
    _snapshot.assign(_active.begin(), _active.end());
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (const Slot slot : _snapshot) {
        // An earlier tween's callback may have killed this one in the same tick.
        if (!Matches(slot)) continue;
        Record& r = _records[static_cast<std::size_t>(slot.index)];
        if (r.sequence >= 0) continue; // appended after it was made: its sequence drives it
        if (Broken(r)) {
            Free(slot.index);
            continue;
        }
        float leftover = 0.0f;
        try {
            // A setter can kill the tween it belongs to and still let Advance return true, hence
            // the second match before finishing.
            if (Advance(slot, r.unscaled ? unscaled : scaled, leftover) && Matches(slot)) Finish(slot);
        } catch (const std::exception& e) {
            // A getter or setter that throws ends its tween; the others go on.
            Log::Error(e.what());
            // For a throw from a sequence's item, this slot is the outermost sequence's, so the
            // whole sequence is freed with its remaining items.
            if (Matches(slot)) Free(slot.index);
        }
    }
    std::erase_if(_active, [this](Slot slot) {
        return !Matches(slot) || _records[static_cast<std::size_t>(slot.index)].sequence >= 0;
    });
}

// Returns true once the last cycle is over and sets leftover to the time not used, which lets a
// sequence pass it to the next item.
bool TweenManager::Advance(Slot slot, float dt, float& leftover) {
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    if (r.kind == Kind::Sequence) return AdvanceSequence(slot, dt, leftover);
    if (!r.started) {
        r.started = true;
        ReadStart(r);
        // The getter may have killed the tween, and its record may already belong to another.
        if (!Matches(slot)) return false;
    }
    if (r.duration <= 0.0f) {
        ApplyEnd(r);
        leftover = dt;
        // An endless tween without duration does not finish; it writes its end value again each
        // frame.
        return r.loops > 0;
    }
    r.elapsed += dt;
    if (r.elapsed >= r.duration) {
        // A long frame can span several cycles. With duration 0.5 and 3 loops, an elapsed 1.2
        // gives whole = 2, so cycle 2 goes on at 0.2; an elapsed 1.7 gives whole = 3, which ends
        // the tween with 0.2 left over.
        const float whole = std::floor(r.elapsed / r.duration);
        if (r.loops > 0 && static_cast<float>(r.completedLoops) + whole >= static_cast<float>(r.loops)) {
            leftover = std::max(0.0f, r.elapsed - static_cast<float>(r.loops - r.completedLoops) * r.duration);
            r.completedLoops = r.loops;
            r.elapsed = r.duration;
            ApplyEnd(r);
            return true;
        }
        if (r.loops > 0)
            r.completedLoops += static_cast<int>(whole);
        else // endless: only the parity of the cycle matters
            r.completedLoops = (r.completedLoops + static_cast<int>(std::fmod(whole, 2.0f))) % 2;
        // Rounding in the product can push the rest slightly out of range, so it is clamped.
        r.elapsed = std::clamp(r.elapsed - whole * r.duration, 0.0f, r.duration);
    }
    const float t = std::min(r.elapsed / r.duration, 1.0f);
    const bool forward = IsForward(r.loopType, r.completedLoops);
    // The way back feeds 1 - t to the same curve, so it retraces the values: InQuad a quarter of
    // the way back gives 0.75 * 0.75 = 0.5625.
    Apply(r, Eases::Evaluate(r.ease, forward ? t : 1.0f - t));
    return false;
}

bool TweenManager::AdvanceSequence(Slot slot, float dt, float& leftover) {
    SequenceData& data = _sequences[static_cast<std::size_t>(_records[static_cast<std::size_t>(slot.index)].sequenceSlot)];
    // Spends one frame's time across items: with items of 0.2 and 0.5 seconds and dt = 0.3, the
    // first ends and the second starts in the same frame with 0.1.
    float remaining = dt;
    // The size is read again each round, so a tween appended by an item's completion callback
    // still plays in this pass.
    while (data.current < data.items.size()) {
        const Slot item = data.items[data.current];
        if (!Matches(item)) {
            ++data.current;
            continue;
        }
        if (Broken(_records[static_cast<std::size_t>(item.index)])) {
            // An item whose target or link is destroyed is dropped without its completion, and the
            // next one gets the full remaining time.
            Free(item.index);
            ++data.current;
            continue;
        }
        float left = 0.0f;
        const bool done = Advance(item, remaining, left);
        // Caller code may have killed the sequence. Its entry is then cleared and back on the free
        // list, so data must not be touched, not even to move on.
        if (!Matches(slot)) return false;
        if (!done) return false;
        ++data.current;
        if (Matches(item)) Finish(item);
        if (!Matches(slot)) return false;
        remaining = left;
    }
    leftover = remaining;
    return true;
}

void TweenManager::Finish(Slot slot) {
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.completing = true;
    // A copy, because the callback may replace the stored one or call KillAll, which resets the
    // record while the callback is still running.
    const Action<> callback = r.onComplete;
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    // The tween stays active while its callback runs, and is freed here even if that threw a
    // std::exception, unless KillAll has already done so.
    if (Matches(slot)) Free(slot.index);
}

void TweenManager::CompleteNow(Slot slot) {
    Record& r = _records[static_cast<std::size_t>(slot.index)];
    r.completing = true;
    if (r.kind == Kind::Sequence) {
        SequenceData& data = _sequences[static_cast<std::size_t>(r.sequenceSlot)];
        // Items complete in order, each reading its start after the earlier ones wrote their ends.
        // Their callbacks run before the sequence's own, and items already played lie before
        // current and are not repeated.
        while (data.current < data.items.size() && Matches(slot)) {
            const Slot item = data.items[data.current++];
            if (Matches(item)) CompleteNow(item);
        }
    } else {
        if (!r.started) {
            r.started = true;
            // The start is needed even for a jump to the end, since a yoyo with an even loop count
            // ends there.
            ReadStart(r);
        }
        if (Matches(slot)) ApplyEnd(_records[static_cast<std::size_t>(slot.index)]);
    }
    if (Matches(slot)) Finish(slot);
}

void TweenManager::Free(int index) {
    Record& r = _records[static_cast<std::size_t>(index)];
    // Freeing an already free record must do nothing, or its index would enter the free list twice
    // and be handed to two tweens.
    if (r.id == 0) return;
    if (r.kind == Kind::Sequence) {
        SequenceData& data = _sequences[static_cast<std::size_t>(r.sequenceSlot)];
        r.id = 0; // first, so the items' frees cannot reach it again
        for (const Slot item : data.items)
            if (Matches(item)) Free(item.index);
        data.items.clear();
        data.current = 0;
        _freeSequences.push_back(r.sequenceSlot);
        --_activeSequences;
    } else {
        --_activeTweens;
    }
    // Drops the callbacks, the target and the link, and restores the defaults the next user relies
    // on. The index goes to the back of the free list, so it is the next one reused.
    r = Record{};
    _freeRecords.push_back(index);
}

} // namespace Engine
