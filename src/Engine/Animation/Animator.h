#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// The animation state machine of a scene object. It runs the states of its controller on one
// layer (layer 0): parameters by name hash (declared by the controller, start values on awake, a
// rebind and each enable), the current state and its normalised time, which advances each
// update by scaled time x speed / clip length. As the time passes an event of the state's clip,
// the handlers registered under the event's function name run in subscription order. After the
// events, at most one transition of the controller is taken per update (the first that holds,
// from any state before the state's own): its triggers are reset and the next state starts at
// time 0. Leaving by an exit time also fires the events that sit exactly at that time.
class Animator : public Engine::Component {
public:
    using EventHandler = Engine::Action<const AnimationEvent&>;

    // The engine's hash of a parameter or state name (CRC-32 of its bytes, as a signed int).
    static constexpr int StringToHash(std::string_view name) noexcept;

    const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const noexcept { return _controller; }
    // Sets the controller and rebinds.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float Speed() const noexcept { return _speed; }
    void SetSpeed(float speed) noexcept { _speed = speed; }

    // Parameters. An unknown parameter or one of another kind logs a warning and is left alone
    // (reads give 0 / false). Triggers stay set until reset or a rebind; GetBool reads them too.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool HasParameter(int id) const noexcept { return FindParameter(id) != nullptr; }

    // Plays the state of that name hash (short or full path) on layer 0 (-1 means the first
    // layer) from the normalised time given; by default a state that is already playing goes on
    // and another starts at 0. An unknown state or layer logs a warning and changes nothing.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();
    void Play(int stateNameHash, int layer = -1, float normalizedTime = KEEP_TIME);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KEEP_TIME);
    bool HasState(int layer, int stateNameHash) const noexcept;
    // The current state of the layer; with no controller or state, a zero record.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int LayerCount() const noexcept { return _controller ? 1 : 0; }

    // Back to the default state at time 0 with every parameter at its start value.
    void Rebind();

    // Animation events by function name.
    void SubscribeEvent(std::string_view functionName, const EventHandler& handler);
    void UnsubscribeEvent(std::string_view functionName, const EventHandler& handler);
    // Delivers the event to the handlers of its function name, as a clip does (tests call it too).
    void FireEvent(const AnimationEvent& animationEvent);

    static void Register(Engine::TypeBuilder<Animator> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    const Parameter* FindParameter(int hash) const noexcept;
    Parameter* Expect(int hash, AnimatorControllerParameterType type, const char* kind);
    const Parameter* ExpectRead(int hash, bool boolOrTrigger, AnimatorControllerParameterType type,
                                const char* kind) const;
    void Warn(int hash, const char* what) const;
    int FindState(int hash) const noexcept;
    float StateLength(int state) const noexcept;
    void FireClipEvents(const AnimationClip& clip, int state, float from, float to, bool includeEnd);
    // A controller condition with its parameter resolved at rebind.
    struct Condition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
        int intThreshold = 0;
    };
    bool Holds(const Condition& condition) const noexcept;
    int FindTransition(float to) noexcept;
    void TakeTransition(int transition);
    template <class T>
    void Change(T& slot, T value) noexcept;

    // A controller transition with its states and parameters resolved at rebind.
    struct Transition {
        int from = -1; // -1: any state
        int to = 0;
        int firstCondition = 0;
        int conditionCount = 0;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1.0f;
    std::vector<Parameter> _parameters;
    std::vector<std::pair<int, int>> _stateHashes; // short and full-path hash per state
    std::vector<Transition> _transitions;
    std::vector<Condition> _conditions; // transitions in order
    // Per state, the transitions it may take in the order they are tried (from any state first):
    // _candidates[_stateCandidates[s] .. _stateCandidates[s + 1]).
    std::vector<int> _candidates;
    std::vector<int> _stateCandidates;
    // The current state's candidates whose conditions hold, in order, as of the parameters'
    // version _holdingVersion in state _holdingState; only their exit times are left to test.
    std::vector<int> _holding;
    int _holdingState = -1;
    std::uint32_t _holdingVersion = 0;
    std::uint32_t _parameterVersion = 0; // changes with every parameter value
    int _state = -1;
    bool _enabledBefore = false;
    float _normalizedTime = 0.0f;
    std::vector<std::pair<int, Engine::Signal<const AnimationEvent&>>> _handlers;
};

constexpr int Animator::StringToHash(std::string_view name) noexcept
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

} // namespace Engine::Animation
