#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/FieldCodec.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {

// Declares the stored fields of T into a registered type's info. A type's registration
// function takes it by value:
//     static void Register(Engine::TypeBuilder<Foo> type) { type.Field("speed", &Foo::_speed); }
// A builder of a derived type converts to its bases' builders, so a base's Register adds the
// base's fields to the derived type (call it first to keep bases' fields first), and a derived
// type without a Register of its own takes its base's.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, std::function<T*(void*)> self) : _info(&info), _self(std::move(self)) {}

    template <class Derived>
        requires(std::is_base_of_v<T, Derived> && !std::is_same_v<T, Derived>)
    TypeBuilder(const TypeBuilder<Derived>& derived)
        : _info(&derived.Info()), _self([inner = derived.SelfFunction()](void* p) -> T* { return inner(p); }) {
        if (!_info->IsA(typeid(T))) _info->bases.push_back(typeid(T));
    }

    // A stored field read from and written to the member.
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        if (_info->FindField(name) != nullptr)
            throw InvalidOperationException("Field '" + name + "' of '" + _info->name + "' is registered twice");
        auto self = _self;
        FieldInfo field;
        field.name = std::move(name);
        field.read = [self, member](void* p, const Json& value, ReadContext& context) {
            FieldCodec<M>::Read(self(p)->*member, value, context);
        };
        field.write = [self, member](const void* p, WriteContext& context) {
            return FieldCodec<M>::Write(self(const_cast<void*>(p))->*member, context);
        };
        _info->fields.push_back(std::move(field));
        return *this;
    }

    // A stored value read and written through accessors (a value kept by setters that do more
    // than store it). Not for pointers: a reference may be set only after the whole file is read.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        static_assert(!IsPointer<Value>::value, "references between objects are fields");
        if (_info->FindField(name) != nullptr)
            throw InvalidOperationException("Field '" + name + "' of '" + _info->name + "' is registered twice");
        auto self = _self;
        FieldInfo field;
        field.name = std::move(name);
        field.read = [self, getter, setter](void* p, const Json& value, ReadContext& context) {
            T* owner = self(p);
            Value v = (owner->*getter)();
            FieldCodec<Value>::Read(v, value, context);
            (owner->*setter)(std::move(v));
        };
        field.write = [self, getter](const void* p, WriteContext& context) {
            return FieldCodec<Value>::Write((self(const_cast<void*>(p))->*getter)(), context);
        };
        _info->fields.push_back(std::move(field));
        return *this;
    }

    // Adds the fields of base B (its Register, if it has one) and records B as a base.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Base() {
        TypeBuilder<B> base(*this);
        if constexpr (requires { B::Register(base); }) B::Register(base);
        return *this;
    }

    TypeInfo& Info() const { return *_info; }
    const std::function<T*(void*)>& SelfFunction() const { return _self; }

private:
    template <class V>
    struct IsPointer : std::false_type {};
    template <class V>
    struct IsPointer<std::shared_ptr<V>> : std::true_type {};
    template <class V>
    struct IsPointer<std::weak_ptr<V>> : std::true_type {};

    TypeInfo* _info;
    std::function<T*(void*)> _self;
};

} // namespace Engine
