#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/FieldInfo.h"

namespace Engine {
class ReadContext;
}

namespace Engine {

// What the registry knows of one type: its data name, how to make it, its stored fields (its
// bases' first) and its serialization hooks.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // Shared objects (derived from Object): how to make one (empty for abstract types) and how
    // to reach this type's part from the Object base.
    bool isObject = false;
    // Scene objects and components (EngineObject): made only by the scene reader.
    bool isEngineObject = false;
    std::function<ObjectPtr()> factory;
    std::function<void*(Object*)> fromObject;
    std::vector<std::type_index> bases;
    std::vector<FieldInfo> fields;
    // Hooks: after this object's fields are read (all references already resolved), before it
    // is written, and once every object of the file has had its after-read.
    std::function<void(void*)> afterRead;
    // The after-read form that is told which file it came from (OnAfterDeserialize(const ReadContext&)).
    std::function<void(void*, const ReadContext&)> afterReadIn;
    std::function<void(void*)> beforeWrite;
    std::function<void(void*)> afterLoad;

    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const FieldInfo& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    bool IsA(std::type_index other) const {
        if (other == type) return true;
        for (const auto& b : bases)
            if (b == other) return true;
        return false;
    }
};

} // namespace Engine
