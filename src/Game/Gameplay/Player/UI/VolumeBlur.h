#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Volume.h"

namespace Game::Gameplay {

// A background blur made by switching a post-processing volume on and off.
class VolumeBlur : public virtual Engine::Object {
public:
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    void SetVolume(const std::shared_ptr<Engine::Rendering::Volume>& volume) { _volume = volume; }

    static void Register(Engine::TypeBuilder<VolumeBlur> type) { type.Field("volume", &VolumeBlur::_volume); }

private:
    void SetEnabled(bool enabled) const {
        if (auto volume = _volume.lock()) volume->SetEnabled(enabled);
    }

    std::weak_ptr<Engine::Rendering::Volume> _volume;
};

} // namespace Game::Gameplay
