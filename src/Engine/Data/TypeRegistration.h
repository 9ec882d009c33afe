#pragma once

#include <functional>
#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Data/TypeRegistry.h"

namespace Engine {

// The one registration line of a type, placed in its .cpp:
//     static const Engine::TypeRegistration<Game::Foo> s_fooType{"Game::Foo"};
// calls Foo::Register(TypeBuilder<Foo>) when the type (or a base) has one; or with the fields
// given in place (public members only):
//     static const Engine::TypeRegistration<Game::Bar> s_barType{"Game::Bar", [](auto type) {
//         type.Field("x", &Game::Bar::x); }};
template <class T>
class TypeRegistration {
public:
    explicit TypeRegistration(std::string name) {
        TypeBuilder<T> builder = Make(std::move(name));
        if constexpr (requires { T::Register(builder); }) T::Register(builder);
    }

    TypeRegistration(std::string name, const std::function<void(TypeBuilder<T>)>& configure) {
        configure(Make(std::move(name)));
    }

private:
    static TypeBuilder<T> Make(std::string name) {
        TypeInfo& info = TypeRegistry::Instance().template Register<T>(std::move(name));
        return TypeBuilder<T>(info, [](void* p) { return static_cast<T*>(p); });
    }
};

} // namespace Engine
