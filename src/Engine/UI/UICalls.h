#pragma once

#include <functional>
#include <string>
#include <string_view>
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
} // namespace Detail

// The methods that configured UI listeners may name, registered once per method with
// `UICalls::Add<&T::Method>("Method")`. A call finds the first entry of that name whose type
// the target has.
class UICalls {
public:
    template <auto Member, class T = typename Detail::MemberClass<decltype(Member)>::Type>
    static void Add(std::string name) {
        Entries().push_back({std::move(name), [](Engine::Object& target) {
                                 auto* typed = dynamic_cast<T*>(&target);
                                 if (typed == nullptr) return false;
                                 (typed->*Member)();
                                 return true;
                             }});
    }

    // Runs the named method on the target; false when no registered method of that name fits it.
    static bool Invoke(Engine::Object& target, std::string_view name);

private:
    struct Entry {
        std::string name;
        std::function<bool(Engine::Object&)> call;
    };
    static std::vector<Entry>& Entries();
};

} // namespace Engine::UI
