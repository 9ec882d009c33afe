#pragma once

#include "Plugins/Corvel/Elements/Variables/ReactiveValueBase.h"

namespace Corvel::Elements {

namespace Detail {
struct IntChange {
    bool operator()(int old, int next) const noexcept { return old != next; }
};
} // namespace Detail

class ReactiveInt final : public ReactiveValueBase<int, Detail::IntChange> {
public:
    ReactiveInt() = default;
    explicit ReactiveInt(int value) : ReactiveValueBase(value) {}
};

} // namespace Corvel::Elements
