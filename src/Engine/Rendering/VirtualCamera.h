#pragma once

#include <memory>

#include "Engine/Rendering/CameraLens.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/CameraNoise.h"

namespace Engine::Rendering {

// A camera rig's shot: game code moves its transform and sets its lens; at the end of each frame
// the main camera takes the pose and lens of the live shot (the enabled one of highest priority,
// of equal ones the last enabled). Its shake is the CameraNoise on the same object.
class VirtualCamera : public CameraLens {
public:
    int Priority() const noexcept { return _priority; }
    void SetPriority(int priority) noexcept { _priority = priority; }
    // The rig's own motion (blends, shake) runs on real time when set.
    bool IgnoreTimeScale() const noexcept { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) noexcept { _ignoreTimeScale = ignore; }

    // The noise component on this object, or null.
    std::shared_ptr<CameraNoise> Noise() const { return GetComponent<CameraNoise>(); }

    // The live shot, or null.
    static std::shared_ptr<VirtualCamera> Live();

    static void Register(Engine::TypeBuilder<VirtualCamera> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    bool _ignoreTimeScale = false;
};

} // namespace Engine::Rendering
