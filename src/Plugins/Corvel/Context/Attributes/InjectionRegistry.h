/*
 * Keeps, for each registered type, type-erased closures that set its members, call its methods and
 * construct it, so that injection can work with Engine::Object alone. Register opens or reopens a
 * type's entry and returns a builder, whose calls fill that entry; Find then gives it out
 * read-only. The closures cast the target and the values back to their declared types when they
 * run, so a value of the wrong type throws at injection, while a wrong parameter count throws at
 * registration. All entries sit in one static table that has no lock of its own.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"

namespace Corvel::Contexts {

// A parameter of an injected method or constructor: its name and, when it carries the inject
// marker, its context key.
struct InjectParameter {
    std::string name;
    // Empty for a parameter without the inject marker, which keeps it distinct from one with key
    // 0.
    std::optional<int> key;

    InjectParameter(std::string parameterName) : name(std::move(parameterName)) {}
    // Lets a string literal convert directly; going through std::string would take two
    // user-defined conversions, which the language does not chain implicitly.
    InjectParameter(const char* parameterName) : name(parameterName) {}
    InjectParameter(std::string parameterName, int injectKey) : name(std::move(parameterName)), key(injectKey) {}
};

// What injection knows of one type: its own members marked for injection, its own public
// constructors and the base type the walk goes on with. This registration stands in for the
// inject and construct markers: a member takes part when its type registers it.
struct InjectionType {
    using Setter = std::function<void(Engine::Object& target, const Engine::ObjectPtr& value)>;
    using Invoker = std::function<void(Engine::Object& target, const std::vector<Engine::ObjectPtr>& args)>;
    using Factory = std::function<Engine::ObjectPtr(const std::vector<Engine::ObjectPtr>& args)>;

    struct Member {
        int key;
        Setter set;
    };
    struct Method {
        std::vector<InjectParameter> parameters;
        Invoker invoke;
    };
    struct Constructor {
        std::vector<InjectParameter> parameters;
        Factory make;
    };

    std::string name;
    // std::type_index has no default constructor, so typeid(void) fills the field until Register
    // stores the real type.
    std::type_index type = typeid(void);
    // Holds only the type's index; the base's own members are found under the base's own
    // registration.
    std::optional<std::type_index> base;
    std::vector<Member> fields;
    std::vector<Member> properties;
    std::vector<Method> methods;
    std::vector<Constructor> constructors;
    bool implicitConstructor = false; // the parameterless one every type has until it declares its own
};

namespace Detail {

[[noreturn]] inline void ThrowNotAssignable(const std::string& typeName, const std::string& memberKind) {
    throw Engine::ArgumentException("A resolved value does not fit a " + memberKind + " of " + typeName);
}

// A null value passes through as null, so only a non-null object of another type throws. The
// result shares ownership with the value.
template <class M>
std::shared_ptr<M> Fit(const Engine::ObjectPtr& value, const std::string& typeName, const char* memberKind) {
    if (!value) return nullptr;
    auto typed = std::dynamic_pointer_cast<M>(value);
    if (!typed) ThrowNotAssignable(typeName, memberKind);
    return typed;
}

template <class T>
T& Self(Engine::Object& target) {
    // A type may inherit Engine::Object virtually, as BehaviourNode does, and static_cast cannot
    // go down from a virtual base. A target that is not a T throws std::bad_cast.
    return dynamic_cast<T&>(target);
}

// Left undefined on purpose of the specialisations below: a parameter that is neither a shared_ptr
// by value nor a const reference to one fails to compile.
template <class P>
struct ParameterType;
template <class M>
struct ParameterType<std::shared_ptr<M>> {
    using type = M;
};
template <class M>
struct ParameterType<const std::shared_ptr<M>&> {
    using type = M;
};

} // namespace Detail

template <class T>
class InjectionBuilder;

// The table of registered types, by their dynamic type.
class InjectionRegistry {
public:
    InjectionRegistry() = delete;

    // Registers T (or returns its builder again); `name` is the type's name in messages.
    template <class T>
    static InjectionBuilder<T> Register(std::string name);

    // Null for an unregistered type. The pointer survives later registrations, since unordered_map
    // keeps its elements in place when it rehashes, but not Reset.
    static const InjectionType* Find(std::type_index type) {
        auto& types = Types();
        auto it = types.find(type);
        return it == types.end() ? nullptr : &it->second;
    }

    // Destroys the entries, so pointers from Find and builders obtained earlier must not be used
    // afterwards.
    static void Reset() { Types().clear(); }

private:
    static std::unordered_map<std::type_index, InjectionType>& Types() {
        // Built on first use, so registrations made during static initialisation find a live table
        // whatever order the translation units start in.
        static std::unordered_map<std::type_index, InjectionType> s_types;
        return s_types;
    }
    template <class T>
    friend class InjectionBuilder;
};

// Declares one type's injected members, in declaration order:
//     InjectionRegistry::Register<Spawner>("Spawner").Base<SpawnerBase>()
//         .Field(18, &Spawner::_loader)
//         .Property(19, &Spawner::SetScreen)
//         .Construct(&Spawner::Construct, {{"config", 20}, {"pool", 21}})
//         .Constructor<Config>({{"config", 20}});
template <class T>
class InjectionBuilder {
public:
    explicit InjectionBuilder(InjectionType& info) : _info(&info) {}

    template <class B>
        requires std::is_base_of_v<B, T>
    InjectionBuilder& Base() {
        // Calling this again replaces the base, unlike the member calls, which append. B needs no
        // registration of its own at this point.
        _info->base = std::type_index(typeid(B));
        return *this;
    }

    template <class M>
    InjectionBuilder& Field(int key, std::shared_ptr<M> T::*member) {
        // The closure takes its own copy of the name, so its error message does not depend on the
        // builder or the entry.
        const std::string typeName = _info->name;
        _info->fields.push_back({key, [member, typeName](Engine::Object& target, const Engine::ObjectPtr& value) {
                                     Detail::Self<T>(target).*member = Detail::Fit<M>(value, typeName, "field");
                                 }});
        return *this;
    }

    // The pointee type is deduced from the setter's parameter. The setter is called for a null
    // value too and then receives a null pointer.
    template <class P>
    InjectionBuilder& Property(int key, void (T::*setter)(P)) {
        using M = typename Detail::ParameterType<P>::type;
        const std::string typeName = _info->name;
        _info->properties.push_back({key, [setter, typeName](Engine::Object& target, const Engine::ObjectPtr& value) {
                                         (Detail::Self<T>(target).*setter)(Detail::Fit<M>(value, typeName, "property"));
                                     }});
        return *this;
    }

    template <class... P>
    InjectionBuilder& Construct(void (T::*method)(P...), std::vector<InjectParameter> parameters) {
        // Checked before anything is stored, so a failed call leaves the entry as it was. A method
        // taking two references with only {"config", 20} named gives 2 against 1 and throws.
        CheckArity(sizeof...(P), parameters.size());
        const std::string typeName = _info->name;
        _info->methods.push_back(
            {std::move(parameters), [method, typeName](Engine::Object& target, const std::vector<Engine::ObjectPtr>& args) {
                 CallWith<P...>(args, typeName, [&](auto&&... a) { (Detail::Self<T>(target).*method)(a...); },
                                std::index_sequence_for<P...>{});
             }});
        return *this;
    }

    // A public constructor of T taking shared references to P...; declaring one removes the
    // implicit parameterless constructor.
    template <class... P>
    InjectionBuilder& Constructor(std::vector<InjectParameter> parameters = {}) {
        CheckArity(sizeof...(P), parameters.size());
        // Only the first declared constructor clears the list; the flag is then false, so later
        // ones add to it. Declaring Constructor<A>() and then Constructor<A, B>() leaves two
        // entries.
        if (_info->implicitConstructor) {
            _info->implicitConstructor = false;
            _info->constructors.clear();
        }
        const std::string typeName = _info->name;
        _info->constructors.push_back(
            {std::move(parameters), [typeName](const std::vector<Engine::ObjectPtr>& args) -> Engine::ObjectPtr {
                 // CallWith returns nothing, so the lambda hands the new object out through this
                 // variable.
                 Engine::ObjectPtr made;
                 CallWith<std::shared_ptr<P>...>(args, typeName, [&](auto&&... a) { made = std::make_shared<T>(a...); },
                                                 std::index_sequence_for<P...>{});
                 return made;
             }});
        return *this;
    }

private:
    friend class InjectionRegistry;

    static void CheckArity(std::size_t expected, std::size_t given) {
        if (expected != given)
            throw Engine::ArgumentException("Injection registration names a wrong number of parameters");
    }

    // Pairs each parameter type with the argument at the same position: for Config and Pool,
    // args[0] is fitted to Config and args[1] to Pool. The caller must pass at least as many
    // arguments as there are types, as the indexing is unchecked. The fits all finish before the
    // call, so a mismatch throws without the method having run.
    template <class... P, class Call, std::size_t... I>
    static void CallWith(const std::vector<Engine::ObjectPtr>& args, const std::string& typeName, Call&& call,
                         std::index_sequence<I...>) {
        call(Detail::Fit<typename Detail::ParameterType<P>::type>(args[I], typeName, "parameter")...);
    }

    // Points into the registry's table, not owned; valid until Reset.
    InjectionType* _info;
};

template <class T>
InjectionBuilder<T> InjectionRegistry::Register(std::string name) {
    auto& types = Types();
    // An existing entry is kept as it is, so a repeated registration ignores the new name and its
    // builder goes on adding to the members already there.
    auto [it, added] = types.try_emplace(std::type_index(typeid(T)));
    InjectionType& info = it->second;
    if (added) {
        info.name = std::move(name);
        info.type = std::type_index(typeid(T));
        // An abstract type, or one without a public default constructor, starts with no factory
        // and has one only after Constructor is called.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.implicitConstructor = true;
            info.constructors.push_back({{}, [](const std::vector<Engine::ObjectPtr>&) -> Engine::ObjectPtr {
                                             return std::make_shared<T>();
                                         }});
        }
    }
    return InjectionBuilder<T>(info);
}

} // namespace Corvel::Contexts
