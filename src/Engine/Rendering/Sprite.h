#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Texture2D.h"

namespace Engine {

// A picture asset, by name and asset path, or a rectangle of a texture made at run time;
// pictures are shared, so widgets hold it by pointer.
class Sprite : public virtual Engine::Object {
public:
    Sprite() = default;
    explicit Sprite(std::string name, std::string path = {}) : _name(std::move(name)), _path(std::move(path)) {}

    // A sprite showing the rectangle of the texture (in pixels), with its pivot as a fraction of it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Rendering::Texture2D> texture, Engine::Rect rect,
                                          Engine::Vector2 pivot);

    const std::string& Name() const noexcept { return _name; }
    const std::string& Path() const noexcept { return _path; }
    // Null for a picture asset.
    const std::shared_ptr<Rendering::Texture2D>& Texture() const noexcept { return _texture; }
    Engine::Rect Rect() const noexcept { return _rect; }
    Engine::Vector2 Pivot() const noexcept { return _pivot; }

    static void Register(Engine::TypeBuilder<Sprite> type) {
        type.Field("name", &Sprite::_name).Field("path", &Sprite::_path);
    }

private:
    std::string _name;
    std::string _path;
    std::shared_ptr<Rendering::Texture2D> _texture;
    Engine::Rect _rect;
    Engine::Vector2 _pivot{0.5f, 0.5f};
};

} // namespace Engine
