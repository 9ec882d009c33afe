#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine::UI {

namespace Detail {
template <class M>
struct MemberClass;
template <class C, class R>
struct MemberClass<R (C::*)()> {
    using Type = C;
};
template <class C, class R, class A>
struct MemberClass<R (C::*)(A)> {
    using Type = C;
};
} // namespace Detail

// The methods that configured UI listeners may name, registered once per method with
// `UICalls::Add<&T::Method>("Method")`. A call finds the first entry of that name whose type
// the target has. A method may take one text (`std::string_view`), the call's configured
// argument (empty when the call has none); an overloaded method is named with its type:
// `Add<static_cast<void (T::*)(std::string_view)>(&T::Method)>("Method")`.
class UICalls {
public:
    template <auto Member, class T = typename Detail::MemberClass<decltype(Member)>::Type>
    static void Add(std::string name) {
        Entries().push_back({std::move(name), [](Engine::Object& target, std::string_view argument) {
                                 auto* typed = dynamic_cast<T*>(&target);
                                 if (typed == nullptr) return false;
                                 if constexpr (std::is_invocable_v<decltype(Member), T&, std::string_view>)
                                     (typed->*Member)(argument);
                                 else
                                     (typed->*Member)();
                                 return true;
                             }});
    }

    // Runs the named method on the target; false when no registered method of that name fits it.
    static bool Invoke(Engine::Object& target, std::string_view name, std::string_view argument = {});

private:
    struct Entry {
        std::string name;
        std::function<bool(Engine::Object&, std::string_view)> call;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine::UI
