#pragma once

#include <cstddef>
#include <string_view>

#include "Engine/Data/ReadContext.h"

namespace Engine {

// Pushes a field name or an index onto the reader's path for the life of the scope.
class ReadPathScope {
public:
    ReadPathScope(ReadContext& context, std::string_view field) : _context(context) { _context.PushField(field); }
    ReadPathScope(ReadContext& context, std::size_t index) : _context(context) { _context.PushIndex(index); }
    ~ReadPathScope() { _context.Pop(); }
    ReadPathScope(const ReadPathScope&) = delete;
    ReadPathScope& operator=(const ReadPathScope&) = delete;

private:
    ReadContext& _context;
};

} // namespace Engine
