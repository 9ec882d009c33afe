/*
 * Keeps the registered types and looks them up by data name or C++ type; _types owns the infos,
 * while the two maps only point to them.
 */
#include "Engine/Data/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>

#include "Engine/Core/Exceptions.h"

namespace Engine {

void RegisterBuiltinDataTypes(TypeRegistry& registry);

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so registrations made by static objects in other source files work in
    // whatever order those are initialised.
    static TypeRegistry registry;
    return registry;
}

// Works on *this because calling Instance() here would re-enter its unfinished initialisation.
TypeRegistry::TypeRegistry() { RegisterBuiltinDataTypes(*this); }

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    if (_byName.count(info->name) != 0)
        throw InvalidOperationException("Type name '" + info->name + "' is registered twice");
    if (_byType.count(info->type) != 0)
        throw InvalidOperationException("Type '" + info->name + "' is registered under two names");
    // Both duplicate checks have passed before anything changes. The reference outlives the move
    // below, since the info itself stays in place on the heap.
    TypeInfo& ref = *info;
    _byName.emplace(ref.name, &ref);
    _byType.emplace(ref.type, &ref);
    _types.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) {
    if (const TypeInfo* info = Instance().Find(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangled buffer comes from malloc and is ours to free; null is fine.
    std::free(demangled);
    return name;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(std::type_index base) const {
    std::vector<const TypeInfo*> out;
    for (const auto& info : _types)
        if (info->IsA(base)) out.push_back(info.get());
    return out;
}

} // namespace Engine
