/*
 * Turns an object's layer number into its name and looks for that name in a list, stopping at the
 * first match.
 */
#include "Modules/Extensions/LayerMaskExtensions.h"

#include <algorithm>
#include <string_view>

namespace Modules::Extensions {

namespace {

// Maps just a to z, so the result does not depend on the locale and other bytes must match
// exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

} // namespace

bool LayerMaskExtensions::HasAnyOfLayers(const std::shared_ptr<Engine::GameObject>& object,
                                         const std::vector<std::string>& layerNames) {
    // Checked first because the layer is read through the object.
    if (!Engine::IsAlive(object) || layerNames.empty()) return false;
    const std::string name = Engine::LayerMask::LayerToName(object->Layer());
    for (const std::string& candidate : layerNames)
        if (EqualsIgnoringCase(name, candidate)) return true;
    return false;
}

} // namespace Modules::Extensions
