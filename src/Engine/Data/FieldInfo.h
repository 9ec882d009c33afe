#pragma once

#include <functional>
#include <string>

#include "Engine/Data/Json.h"

namespace Engine {

class ReadContext;
class WriteContext;

// One stored field of a registered type. `self` points at the owning type as registered.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Json& value, ReadContext& context)> read;
    std::function<Json(const void* self, WriteContext& context)> write;
};

} // namespace Engine
