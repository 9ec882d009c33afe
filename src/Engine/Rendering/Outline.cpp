/*
 * Maintains the outlined renderers as weak references, so being listed keeps none of them alive.
 * Adding compares locked pointers to avoid duplicates, and reading locks each entry again and
 * leaves out those that are gone.
 */
#include "Engine/Rendering/Outline.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

void Outline::AddRenderers(const std::vector<std::shared_ptr<Renderer>>& renderers)
{
    for (const auto& renderer : renderers) AddRenderer(renderer);
}

void Outline::AddRenderer(const std::shared_ptr<Renderer>& renderer)
{
    if (!renderer) return;
    const bool known = std::any_of(_renderers.begin(), _renderers.end(),
                                   [&](const std::weak_ptr<Renderer>& held) { return held.lock() == renderer; });
    if (!known) _renderers.push_back(renderer);
}

void Outline::RemoveRenderer(const std::shared_ptr<Renderer>& renderer)
{
    // An expired entry locks to null, so passing null removes the entries whose renderer no longer
    // exists.
    std::erase_if(_renderers, [&](const std::weak_ptr<Renderer>& held) { return held.lock() == renderer; });
}

// Returns owning pointers, so the listed renderers stay in memory for as long as the caller holds
// the result.
std::vector<std::shared_ptr<Renderer>> Outline::Renderers() const
{
    std::vector<std::shared_ptr<Renderer>> live;
    for (const auto& held : _renderers)
        if (auto renderer = held.lock(); Engine::IsAlive(renderer)) live.push_back(std::move(renderer));
    return live;
}

void Outline::Register(Engine::TypeBuilder<Outline> type)
{
    type.Field("renderers", &Outline::_renderers).Field("color", &Outline::_color).Field("width", &Outline::_width);
}

static const Engine::TypeRegistration<Outline> s_outlineType{"Engine::Rendering::Outline"};

} // namespace Engine::Rendering
