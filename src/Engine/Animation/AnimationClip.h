#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// An authored animation: its name, length in seconds, whether it loops, and the events on its
// timeline (kept in time order).
class AnimationClip : public virtual Engine::Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    const std::string& Name() const noexcept { return _name; }
    float Length() const noexcept { return _length; }
    bool IsLooping() const noexcept { return _loop; }
    const std::vector<AnimationEvent>& Events() const noexcept { return _events; }

    void OnAfterDeserialize();
    static void Register(Engine::TypeBuilder<AnimationClip> type);

private:
    void SortEvents();

    std::string _name;
    float _length = 1.0f;
    bool _loop = false;
    std::vector<AnimationEvent> _events;
};

} // namespace Engine::Animation
