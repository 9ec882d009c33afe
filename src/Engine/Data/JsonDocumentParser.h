#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "Engine/Data/Json.h"

namespace Engine {

// Reads a data document into the ordered JSON type in linear time. The library's own parse
// looks every key up in the object's list before adding it, so an object of n keys takes n²
// compares; here each object of more than a few keys gets a hash index while it is read. A
// repeated key keeps its first place and takes the last value, as the library's parse does.
// Never throws: false with `error` ("malformed JSON (...)" or "the data is nested too deeply").
class JsonDocumentParser {
public:
    static bool Parse(std::string_view text, Json& out, std::string& error, std::size_t maxDepth);
    // The JSON library's message without its "[json.exception...] " prefix.
    static std::string LibraryMessage(const std::exception& e);
};

} // namespace Engine
