#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine {

// A picture asset, by name and asset path; pictures are shared, so widgets hold it by pointer.
class Sprite : public virtual Engine::Object {
public:
    Sprite() = default;
    explicit Sprite(std::string name, std::string path = {}) : _name(std::move(name)), _path(std::move(path)) {}

    const std::string& Name() const noexcept { return _name; }
    const std::string& Path() const noexcept { return _path; }

    static void Register(Engine::TypeBuilder<Sprite> type) {
        type.Field("name", &Sprite::_name).Field("path", &Sprite::_path);
    }

private:
    std::string _name;
    std::string _path;
};

} // namespace Engine
