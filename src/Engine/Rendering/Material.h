#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"

namespace Engine::Rendering {

// A shader with its property values. Copies are independent (a renderer's own material is a copy
// of its shared one). Float properties are looked up by id (PropertyToID of the name); a property
// never set reads 0.
class Material : public virtual Engine::Object {
public:
    struct FloatProperty {
        std::string name;
        float value = 0.0f;
        int id = 0;

        static void Register(Engine::TypeBuilder<FloatProperty> type) {
            type.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
        }
    };

    static constexpr int PropertyToID(std::string_view name) noexcept;

    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const noexcept { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    int RenderQueue() const noexcept { return _renderQueue; }
    void SetRenderQueue(int queue) noexcept { _renderQueue = queue; }
    // The colour a window build shades with (there are no textures for meshes).
    Engine::Color Color() const noexcept { return _color; }
    void SetColor(Engine::Color color) noexcept { _color = color; }

    bool HasProperty(int id) const noexcept { return Find(id) != nullptr; }
    bool HasProperty(std::string_view name) const noexcept { return HasProperty(PropertyToID(name)); }
    float GetFloat(int id) const noexcept;
    float GetFloat(std::string_view name) const noexcept { return GetFloat(PropertyToID(name)); }
    void SetFloat(std::string_view name, float value);
    // By id: the property must exist (set once by name or loaded), else the call is ignored.
    void SetFloat(int id, float value) noexcept;

    void OnAfterDeserialize();
    static void Register(Engine::TypeBuilder<Material> type);

private:
    const FloatProperty* Find(int id) const noexcept;

    std::string _name;
    std::string _shader;
    int _renderQueue = 2000;
    Engine::Color _color = Engine::Color::White();
    std::vector<FloatProperty> _floats;
};

constexpr int Material::PropertyToID(std::string_view name) noexcept
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

} // namespace Engine::Rendering
