/*
 * Turns a controller's names into index tables and runs its state machine from them. Rebind builds
 * the tables, so it has to run after a controller is set and before Update, Play or a parameter
 * call can find anything. Update moves the time, fires the clip events it passed, then looks for a
 * transition; handlers run in the middle of that and may change the state, the parameters or the
 * controller, so the state is checked again after them. A version number, raised when a parameter
 * changes, tells FindTransition when its cached list is stale.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

namespace {

// The second name Play accepts for a state: "Run" is also found by the hash of "Base Layer.Run".
int FullPathHash(const std::string& stateName) { return Animator::StringToHash("Base Layer." + stateName); }

} // namespace

// A null controller is accepted: Rebind then leaves empty tables and _state at -1, which Update
// takes as nothing to play. Event handlers are kept, since Rebind does not touch them.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller)
{
    _controller = std::move(controller);
    Rebind();
}

// Drops everything derived from the old controller before the null check, so no index into it
// survives. Pointers from FindParameter and indices into the tables are invalid after this call.
void Animator::Rebind()
{
    _parameters.clear();
    _stateHashes.clear();
    _transitions.clear();
    _conditions.clear();
    _candidates.clear();
    _stateCandidates.clear();
    _holding.clear();
    _holdingState = -1;
    // Raised rather than reset to 0, so a list cached under an earlier version cannot pass for a
    // current one.
    ++_parameterVersion;
    _state = -1;
    _normalizedTime = 0.0f;
    if (!_controller) return;
    _parameters.reserve(_controller->Parameters().size());
    for (const AnimatorControllerParameter& declared : _controller->Parameters()) {
        Parameter p;
        p.hash = StringToHash(declared.name);
        p.type = declared.type;
        p.floatValue = declared.defaultFloat;
        p.intValue = declared.defaultInt;
        // A trigger starts unset even if its declaration has defaultBool true.
        p.boolValue = declared.type == AnimatorControllerParameterType::Bool && declared.defaultBool;
        _parameters.push_back(p);
    }
    _stateHashes.reserve(_controller->States().size());
    for (const AnimatorState& state : _controller->States())
        _stateHashes.emplace_back(StringToHash(state.name), FullPathHash(state.name));
    const auto& states = _controller->States();
    auto stateIndex = [&states](const std::string& name) {
        const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
        // An unmatched name would give the size of the list, an index past the end. No check
        // follows, so this relies on the rule AnimatorController::Validate enforces: state names
        // in transitions exist. The parameter lookup below relies on it in the same way.
        return static_cast<int>(it - states.begin());
    };
    const auto& declared = _controller->Parameters();
    _transitions.reserve(_controller->Transitions().size());
    for (const AnimatorTransition& t : _controller->Transitions()) {
        Transition compiled;
        compiled.from = t.from.empty() ? -1 : stateIndex(t.from);
        compiled.to = stateIndex(t.to);
        compiled.firstCondition = static_cast<int>(_conditions.size());
        compiled.conditionCount = static_cast<int>(t.conditions.size());
        compiled.hasExitTime = t.hasExitTime;
        compiled.exitTime = t.exitTime;
        for (const AnimatorCondition& c : t.conditions) {
            const auto it = std::find_if(declared.begin(), declared.end(),
                                         [&](const AnimatorControllerParameter& p) { return p.name == c.parameter; });
            // Equality is tested on whole numbers, so the threshold is cut to an int once here:
            // 2.9 becomes 2. The other modes leave intThreshold unused.
            const bool exact = c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual;
            _conditions.push_back({static_cast<int>(it - declared.begin()), c.mode, c.threshold,
                                   exact ? static_cast<int>(c.threshold) : 0});
        }
        _transitions.push_back(compiled);
    }
    std::size_t mostCandidates = 0;
    for (int state = 0; state < static_cast<int>(states.size()); ++state) {
        _stateCandidates.push_back(static_cast<int>(_candidates.size()));
        // Two passes put the any-state transitions ahead of the state's own, with controller order
        // kept inside both groups. If transition 0 leaves state 1, 1 leaves any state and 2 leaves
        // state 1, the candidates of state 1 are 1, 0, 2.
        for (int from : {-1, state})
            for (std::size_t i = 0; i < _transitions.size(); ++i)
                if (_transitions[i].from == from) _candidates.push_back(static_cast<int>(i));
        mostCandidates = std::max(mostCandidates, _candidates.size() - static_cast<std::size_t>(_stateCandidates.back()));
    }
    // One closing entry, so the last state also has an end offset at index state + 1.
    _stateCandidates.push_back(static_cast<int>(_candidates.size()));
    // Room for the longest candidate list, so the push_back in the noexcept FindTransition does
    // not allocate.
    _holding.reserve(mostCandidates);
    // The first state in the controller's list is the default state.
    if (!states.empty()) _state = 0;
}

const Animator::Parameter* Animator::FindParameter(int hash) const noexcept
{
    for (const Parameter& p : _parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Parameters are looked up by hash, so the readable name is recovered by hashing the declared
// names again. An id that matches none is printed as its number.
void Animator::Warn(int hash, const char* what) const
{
    auto object = GameObject();
    std::string name = object ? object->Name() : std::string();
    std::string parameter;
    if (_controller)
        for (const AnimatorControllerParameter& declared : _controller->Parameters())
            if (StringToHash(declared.name) == hash) parameter = declared.name;
    if (parameter.empty()) parameter = std::to_string(hash);
    Engine::Log::Warning(fmt::format("Animator '{0}': parameter '{1}' {2}.", name, parameter, what), this);
}

// Lookup for the setters: gives null after a warning if the hash is unknown or the type differs,
// so callers write only to a slot of the right kind. The const_cast is valid because this method
// is not const and _parameters belongs to the object.
Animator::Parameter* Animator::Expect(int hash, AnimatorControllerParameterType type, const char* kind)
{
    auto* p = const_cast<Parameter*>(FindParameter(hash));
    if (!p) {
        Warn(hash, "does not exist");
        return nullptr;
    }
    if (p->type != type) {
        Warn(hash, kind);
        return nullptr;
    }
    return p;
}

// The const counterpart of Expect for the getters. With boolOrTrigger set, the type argument is
// ignored and both kinds that use boolValue pass.
const Animator::Parameter* Animator::ExpectRead(int hash, bool boolOrTrigger, AnimatorControllerParameterType type,
                                                const char* kind) const
{
    const Parameter* p = FindParameter(hash);
    if (!p) {
        Warn(hash, "does not exist");
        return nullptr;
    }
    bool matches = boolOrTrigger ? (p->type == AnimatorControllerParameterType::Bool ||
                                    p->type == AnimatorControllerParameterType::Trigger)
                                 : p->type == type;
    if (!matches) {
        Warn(hash, kind);
        return nullptr;
    }
    return p;
}

// Parameter writes after a rebind go through here, so _parameterVersion follows the values.
// Writing a slot directly would leave FindTransition using an outdated list. Setting an equal
// value keeps the version, so setting the same bool repeatedly costs no new condition tests.
template <class T>
void Animator::Change(T& slot, T value) noexcept
{
    if (slot == value) return;
    slot = value;
    ++_parameterVersion;
}

void Animator::SetBool(int id, bool value)
{
    if (Parameter* p = Expect(id, AnimatorControllerParameterType::Bool, "is not a bool")) Change(p->boolValue, value);
}

bool Animator::GetBool(int id) const
{
    const Parameter* p = ExpectRead(id, true, AnimatorControllerParameterType::Bool, "is not a bool");
    return p && p->boolValue;
}

void Animator::SetInteger(int id, int value)
{
    if (Parameter* p = Expect(id, AnimatorControllerParameterType::Int, "is not an int")) Change(p->intValue, value);
}

int Animator::GetInteger(int id) const
{
    const Parameter* p = ExpectRead(id, false, AnimatorControllerParameterType::Int, "is not an int");
    return p ? p->intValue : 0;
}

void Animator::SetFloat(int id, float value)
{
    if (Parameter* p = Expect(id, AnimatorControllerParameterType::Float, "is not a float")) Change(p->floatValue, value);
}

float Animator::GetFloat(int id) const
{
    const Parameter* p = ExpectRead(id, false, AnimatorControllerParameterType::Float, "is not a float");
    return p ? p->floatValue : 0.0f;
}

// The trigger stays set across updates until a transition that tests it is taken; setting it twice
// before that still lets one transition through.
void Animator::SetTrigger(int id)
{
    if (Parameter* p = Expect(id, AnimatorControllerParameterType::Trigger, "is not a trigger")) Change(p->boolValue, true);
}

void Animator::ResetTrigger(int id)
{
    if (Parameter* p = Expect(id, AnimatorControllerParameterType::Trigger, "is not a trigger")) Change(p->boolValue, false);
}

// Accepts the short or the full-path hash; if several states match, the first in controller order
// wins.
int Animator::FindState(int hash) const noexcept
{
    for (std::size_t i = 0; i < _stateHashes.size(); ++i)
        if (_stateHashes[i].first == hash || _stateHashes[i].second == hash) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateNameHash) const noexcept
{
    return layer == 0 && FindState(stateNameHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Changes state at once, without testing transitions, firing events or touching parameters. Both
// checks come before the first write, so a failed call leaves the current state running.
void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    auto object = GameObject();
    std::string name = object ? object->Name() : std::string();
    if (layer != -1 && layer != 0) {
        Engine::Log::Warning(fmt::format("Animator '{0}': layer {1} does not exist.", name, layer), this);
        return;
    }
    int state = FindState(stateNameHash);
    if (state < 0) {
        Engine::Log::Warning(fmt::format("Animator '{0}': state {1} does not exist.", name, stateNameHash), this);
        return;
    }
    // KEEP_TIME is negative infinity, so it has to be recognised before the isfinite test, which
    // would otherwise restart a state that is already playing. Other non-finite times start at 0.
    if (normalizedTime == KEEP_TIME) {
        if (state != _state) _normalizedTime = 0.0f;
    } else if (std::isfinite(normalizedTime)) {
        _normalizedTime = normalizedTime;
    } else {
        _normalizedTime = 0.0f;
    }
    _state = state;
}

// Seconds that one unit of normalised time stands for; a state without a clip counts as one second
// long. Needs a controller and a valid state index.
float Animator::StateLength(int state) const noexcept
{
    const AnimatorState& s = _controller->States()[static_cast<std::size_t>(state)];
    return s.motion ? s.motion->Length() : 1.0f;
}

// The time is reported as it accumulates, not wrapped: 2.25 in a looping state means the third
// play, a quarter of the way in. The length is the clip's own, with no speed applied.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    if (layer != 0 || _state < 0 || !_controller) return info;
    const AnimatorState& s = _controller->States()[static_cast<std::size_t>(_state)];
    info.shortNameHash = _stateHashes[static_cast<std::size_t>(_state)].first;
    info.fullPathHash = _stateHashes[static_cast<std::size_t>(_state)].second;
    info.normalizedTime = _normalizedTime;
    info.length = StateLength(_state);
    info.speed = s.speed;
    info.loop = s.motion && s.motion->IsLooping();
    return info;
}

void Animator::SubscribeEvent(std::string_view functionName, const EventHandler& handler)
{
    // The table holds one entry per name hash, which lets FireEvent stop at the first match.
    int hash = StringToHash(functionName);
    for (auto& [key, signal] : _handlers)
        if (key == hash) {
            signal.Subscribe(handler);
            return;
        }
    _handlers.emplace_back(hash, Engine::Signal<const AnimationEvent&>{});
    _handlers.back().second.Subscribe(handler);
}

// The entry stays in the table even when its last handler goes, so the indices FireEvent walks do
// not shift.
void Animator::UnsubscribeEvent(std::string_view functionName, const EventHandler& handler)
{
    int hash = StringToHash(functionName);
    for (auto& [key, signal] : _handlers)
        if (key == hash) signal.Unsubscribe(handler);
}

void Animator::FireEvent(const AnimationEvent& animationEvent)
{
    int hash = StringToHash(animationEvent.functionName);
    for (std::size_t i = 0; i < _handlers.size(); ++i)
        if (_handlers[i].first == hash) {
            // A copy of the list: a handler may subscribe a new name, which can move the table.
            const auto signal = _handlers[i].second;
            signal.Invoke(animationEvent);
            return;
        }
}

void Animator::FireClipEvents(const AnimationClip& clip, int state, float from, float to, bool includeEnd)
{
    // Times in clip lengths: an event at e seconds sits at k + e / length for each play k (only k = 0
    // for a clip that does not loop); it fires when [from, to) holds it.
    const float length = clip.Length();
    // A step that stands still or runs backwards fires nothing.
    if (!(length > 0.0f) || !(to > from) || clip.Events().empty()) return;
    const float firstPlay = std::floor(from);
    const float lastPlay = clip.IsLooping() ? std::floor(to) : 0.0f;
    // Visits the plays the step touches, so a long step misses no loop. For a looping clip of 2 s
    // with an event at 0.5 s, a step from 0.2 to 2.3 covers plays 0 to 2 and fires at 0.25, 1.25
    // and 2.25. A negative start, possible through Play, begins at play 0.
    for (float play = std::max(firstPlay, 0.0f); play <= lastPlay; play += 1.0f) {
        for (const AnimationEvent& e : clip.Events()) {
            const float at = play + e.time / length;
            // An event exactly at the end normally belongs to the next step. When the state is
            // left by exit time there is no next step, because the time goes back to 0, so
            // includeEnd takes it now.
            if (at >= from && (at < to || (includeEnd && at == to))) FireEvent(e);
            // A handler that played another state or disabled the animator ends this clip's events.
            if (_state != state || !IsActiveAndEnabled()) return;
        }
    }
}

bool Animator::Holds(const Condition& condition) const noexcept
{
    const Parameter& p = _parameters[static_cast<std::size_t>(condition.parameter)];
    const bool isInt = p.type == AnimatorControllerParameterType::Int;
    const float value = isInt ? static_cast<float>(p.intValue) : p.floatValue;
    switch (condition.mode) {
    // Triggers keep their set flag in boolValue too, so one test serves both kinds.
    case AnimatorConditionMode::If: return p.boolValue;
    case AnimatorConditionMode::IfNot: return !p.boolValue;
    case AnimatorConditionMode::Greater: return value > condition.threshold;
    case AnimatorConditionMode::Less: return value < condition.threshold;
    case AnimatorConditionMode::Equals: return p.intValue == condition.intThreshold;
    case AnimatorConditionMode::NotEqual: return p.intValue != condition.intThreshold;
    }
    return false;
}

// Returns the index of the first candidate whose conditions hold and whose exit time `to` has
// reached, or -1. Needs a valid _state. Exit times stay out of the cache because `to` differs
// between updates: with exit time 0.75, a cached candidate is passed over at 0.7 and returned at
// 0.8.
int Animator::FindTransition(float to) noexcept
{
    // Conditions read only parameters: they are tested again when one changes or the state does.
    if (_holdingState != _state || _holdingVersion != _parameterVersion) {
        _holding.clear();
        const auto first = _candidates.begin() + _stateCandidates[static_cast<std::size_t>(_state)];
        const auto last = _candidates.begin() + _stateCandidates[static_cast<std::size_t>(_state) + 1];
        for (auto it = first; it != last; ++it) {
            const Transition& t = _transitions[static_cast<std::size_t>(*it)];
            bool holds = true;
            for (int c = 0; c < t.conditionCount && holds; ++c)
                holds = Holds(_conditions[static_cast<std::size_t>(t.firstCondition + c)]);
            if (holds) _holding.push_back(*it);
        }
        _holdingState = _state;
        _holdingVersion = _parameterVersion;
    }
    for (const int i : _holding) {
        const Transition& t = _transitions[static_cast<std::size_t>(i)];
        if (!t.hasExitTime || to >= t.exitTime) return i;
    }
    return -1;
}

// Uses up the triggers of this transition alone; a trigger tested by others that also held stays
// set. Change raises the version, so the next lookup tests the conditions again.
void Animator::TakeTransition(int transition)
{
    const Transition& t = _transitions[static_cast<std::size_t>(transition)];
    for (int c = 0; c < t.conditionCount; ++c) {
        Parameter& p = _parameters[static_cast<std::size_t>(_conditions[static_cast<std::size_t>(t.firstCondition + c)].parameter)];
        // A trigger is used up by the transition it lets through.
        if (p.type == AnimatorControllerParameterType::Trigger) Change(p.boolValue, false);
    }
    _state = t.to;
    _normalizedTime = 0.0f;
}

void Animator::Awake() { Rebind(); }

// The first enable skips the rebind, which keeps what was set between Awake and that enable.
void Animator::OnEnable()
{
    // An animator comes back from a disable (or a pool) in its default state.
    if (_enabledBefore) Rebind();
    _enabledBefore = true;
}

void Animator::Update()
{
    if (_state < 0 || !_controller) return;
    const AnimatorState& s = _controller->States()[static_cast<std::size_t>(_state)];
    const float length = StateLength(_state);
    if (!(length > 0.0f)) return;
    const int state = _state;
    const float from = _normalizedTime;
    // With a frame of 0.02 s, both speeds at 1 and a clip of 0.5 s, the time moves by 0.04.
    const float to = from + Engine::Time::DeltaTime() * _speed * s.speed / length;
    // Stored before the events fire, so handlers read the new time and a Play from a handler is
    // not overwritten afterwards.
    _normalizedTime = to;
    // Held here: a handler may replace the controller that owns the clip.
    const std::shared_ptr<AnimatorController> controller = _controller;
    // A forecast made before the events, used to decide whether those exactly at `to` are
    // included. The transition itself is looked up again below, since handlers may have changed
    // parameters; if nothing changed, the cached list is reused.
    const int leaving = FindTransition(to);
    const bool leavesByExitTime = leaving >= 0 && _transitions[static_cast<std::size_t>(leaving)].hasExitTime;
    if (const std::shared_ptr<AnimationClip> motion = s.motion) FireClipEvents(*motion, state, from, to, leavesByExitTime);
    // A handler that played another state, rebound or disabled the animator has decided.
    if (_state != state || _controller != controller || !IsActiveAndEnabled()) return;
    // Parameters the events set count in this update.
    if (const int transition = FindTransition(to); transition >= 0) TakeTransition(transition);
}

// Only the controller and speed are stored in data. The tables are derived from them, which is why
// Awake has to call Rebind for a controller that did not come through the setter.
void Animator::Register(Engine::TypeBuilder<Animator> type)
{
    type.Field("controller", &Animator::_controller).Field("speed", &Animator::_speed);
}

static const Engine::TypeRegistration<Animator> s_animatorType{"Engine::Animation::Animator"};

} // namespace Engine::Animation
