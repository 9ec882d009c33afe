/*
 * Stores float properties in a small list and finds them by an id computed from their name. Loaded
 * entries carry only name and value, so OnAfterDeserialize must fill in the ids before lookups can
 * match them.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

// The result points into _floats, so it must not be kept across a call that may add a property.
const Material::FloatProperty* Material::Find(int id) const noexcept
{
    for (const FloatProperty& p : _floats)
        if (p.id == id) return &p;
    return nullptr;
}

float Material::GetFloat(int id) const noexcept
{
    const FloatProperty* p = Find(id);
    return p ? p->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value)
{
    const int id = PropertyToID(name);
    if (auto* p = const_cast<FloatProperty*>(Find(id))) {
        p->value = value;
        return;
    }
    // Only this overload can add an entry, because the name is needed to compute the id again
    // after loading.
    _floats.push_back({std::string(name), value, id});
}

void Material::SetFloat(int id, float value) noexcept
{
    if (auto* p = const_cast<FloatProperty*>(Find(id))) p->value = value;
}

void Material::OnAfterDeserialize()
{
    for (FloatProperty& p : _floats) p.id = PropertyToID(p.name);
}

void Material::Register(Engine::TypeBuilder<Material> type)
{
    type.Field("name", &Material::_name)
        .Field("shader", &Material::_shader)
        .Field("renderQueue", &Material::_renderQueue)
        .Field("color", &Material::_color)
        .Field("floats", &Material::_floats);
}

static const Engine::TypeRegistration<Material::FloatProperty> s_floatType{"Engine::Rendering::Material::FloatProperty"};
static const Engine::TypeRegistration<Material> s_materialType{"Engine::Rendering::Material"};

} // namespace Engine::Rendering
