#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {

template <class T>
class TypeBuilder;
class ReadContext;

// Process-wide map of data type names to types. Filled once at start-up by the one-line
// registrations (TypeRegistration<T>); never cleared, so tests need no reset.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered name, or the demangled C++ name of an unregistered type (for messages).
    static std::string NameOf(std::type_index type);
    // Every registered type that is `base` or derives from it, in registration order.
    std::vector<const TypeInfo*> DerivedFrom(std::type_index base) const;

    template <class T>
    TypeInfo& Register(std::string name);

private:
    TypeRegistry();
    TypeInfo& Add(std::unique_ptr<TypeInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

namespace DataDetail {
template <class T>
concept HasAfterRead = requires(T& t) { t.OnAfterDeserialize(); };
template <class T>
concept HasAfterReadIn = requires(T& t, const ReadContext& c) { t.OnAfterDeserialize(c); };
template <class T>
concept HasBeforeWrite = requires(T& t) { t.OnBeforeSerialize(); };
template <class T>
concept HasAfterLoad = requires(T& t) { t.OnAfterLoad(); };
} // namespace DataDetail

template <class T>
TypeInfo& TypeRegistry::Register(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isObject = true;
        info->isEngineObject = std::is_base_of_v<EngineObject, T>;
        info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->factory = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
    }
    if constexpr (DataDetail::HasAfterRead<T>) info->afterRead = [](void* p) { static_cast<T*>(p)->OnAfterDeserialize(); };
    if constexpr (DataDetail::HasAfterReadIn<T>)
        info->afterReadIn = [](void* p, const ReadContext& c) { static_cast<T*>(p)->OnAfterDeserialize(c); };
    if constexpr (DataDetail::HasBeforeWrite<T>) info->beforeWrite = [](void* p) { static_cast<T*>(p)->OnBeforeSerialize(); };
    if constexpr (DataDetail::HasAfterLoad<T>) info->afterLoad = [](void* p) { static_cast<T*>(p)->OnAfterLoad(); };
    return Add(std::move(info));
}

} // namespace Engine
