/*
 * Keeps the layer names in one process-wide array and counts changes to it, so callers can tell
 * when a cached lookup is stale. SetName and Reset both finish with Changed.
 */
#include "Engine/Math/Layers.h"

#include <array>

namespace Engine {

namespace {

std::array<std::string, Layers::COUNT> BuiltInNames()
{
    std::array<std::string, Layers::COUNT> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::COUNT>& Names()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::array<std::string, Layers::COUNT> s_names = BuiltInNames();
    return s_names;
}

unsigned s_version = 1;

void Changed()
{
    // Skips 0 when the counter wraps.
    if (++s_version == 0) s_version = 1;
}

} // namespace

void Layers::SetName(int layer, std::string_view name)
{
    if (layer < 0 || layer >= COUNT) return;
    Names()[layer] = name;
    Changed();
}

std::string Layers::LayerToName(int layer)
{
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[layer];
}

int Layers::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < COUNT; ++i)
        if (names[i] == name) return i;
    return -1;
}

void Layers::Reset()
{
    Names() = BuiltInNames();
    Changed();
}

unsigned Layers::Version() { return s_version; }

} // namespace Engine
