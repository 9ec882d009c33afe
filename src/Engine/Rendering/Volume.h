#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Rendering {

// A post-processing volume: while enabled it blends its effects in by its weight (0..1); the
// higher priority wins where volumes overlap. The effects themselves are art data.
class Volume : public Engine::Component {
public:
    float Weight() const noexcept { return _weight; }
    // Kept within 0..1.
    void SetWeight(float weight) noexcept;
    float Priority() const noexcept { return _priority; }
    void SetPriority(float priority) noexcept { _priority = priority; }
    bool IsGlobal() const noexcept { return _isGlobal; }
    void SetIsGlobal(bool global) noexcept { _isGlobal = global; }

    static void Register(Engine::TypeBuilder<Volume> type) {
        type.Field("weight", &Volume::_weight).Field("priority", &Volume::_priority).Field("isGlobal", &Volume::_isGlobal);
    }

private:
    float _weight = 1.0f;
    float _priority = 0.0f;
    bool _isGlobal = true;
};

} // namespace Engine::Rendering
