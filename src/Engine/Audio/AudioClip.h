#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Audio {

// A sound asset, by name and asset path; clips are shared, so sources hold them by pointer.
class AudioClip : public virtual Engine::Object {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name, std::string path = {}) : _name(std::move(name)), _path(std::move(path)) {}

    const std::string& Name() const noexcept { return _name; }
    const std::string& Path() const noexcept { return _path; }

    static void Register(Engine::TypeBuilder<AudioClip> type) {
        type.Field("name", &AudioClip::_name).Field("path", &AudioClip::_path);
    }

private:
    std::string _name;
    std::string _path;
};

} // namespace Engine::Audio
