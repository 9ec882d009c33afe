/*
 * Reduces qualified and compiler-mangled type names to their last segment, and parses a record's
 * text for FromJson. ShortTypeName demangles first and then relies on the same scan as
 * ShortDataName.
 */
#include "Modules/SaveSystem/SaveRecords.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/JsonDocumentParser.h"

namespace Modules::SaveSystem {

std::string ShortDataName(std::string_view qualified) {
    // Keep the last name outside any template argument list.
    std::string name;
    // Counts open angle brackets, so that whatever lies inside them is dropped at any nesting:
    // "A::B<C::D<int>>" gives "B".
    int depth = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
                name.clear();
                // Steps over the second colon; a lone colon would be kept as part of the name.
                ++i;
            } else {
                name += c;
            }
        }
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler hands out a malloc buffer, so it must be released with free and not delete.
    // When demangling fails, the raw name is scanned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return ShortDataName(status == 0 && demangled ? demangled.get() : type.name());
}

Engine::Json SaveRecords::ParseObject(const std::string& name, const std::string& json) {
    // Linear in the record's size, whatever its number of keys.
    Engine::Json parsed;
    std::string error;
    if (!Engine::JsonDocumentParser::Parse(json, parsed, error, Engine::AssetDatabase::MAX_DOCUMENT_DEPTH) ||
        !parsed.is_object())
        throw Engine::InvalidOperationException("The save record " + name + " is not a JSON object.");
    return parsed;
}

} // namespace Modules::SaveSystem
