/*
 * Keeps a clip's events in ascending time order however the clip is made: the constructor sorts
 * them at once, and a deserialized clip, whose registered fields are filled in directly, sorts
 * them in OnAfterDeserialize.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : _name(std::move(name)), _length(length), _loop(loop), _events(std::move(events))
{
    SortEvents();
}

void AnimationClip::OnAfterDeserialize() { SortEvents(); }

void AnimationClip::SortEvents()
{
    // A stable sort keeps events of equal time in their listed order: A at 0.5, B at 0.2 and C at
    // 0.5 become B, A, C.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::Register(Engine::TypeBuilder<AnimationClip> type)
{
    type.Field("name", &AnimationClip::_name)
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_loop)
        .Field("events", &AnimationClip::_events);
}

static const Engine::TypeRegistration<AnimationEvent> s_eventType{"Engine::Animation::AnimationEvent"};
static const Engine::TypeRegistration<AnimationClip> s_clipType{"Engine::Animation::AnimationClip"};

} // namespace Engine::Animation
