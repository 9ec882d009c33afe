#pragma once

#include "Plugins/Corvel/Elements/Variables/ReactiveValueBase.h"

namespace Corvel::Elements {

namespace Detail {
struct BoolChange {
    bool operator()(bool old, bool next) const noexcept { return old != next; }
};
} // namespace Detail

class ReactiveBool final : public ReactiveValueBase<bool, Detail::BoolChange> {
public:
    ReactiveBool() = default;
    explicit ReactiveBool(bool value) : ReactiveValueBase(value) {}
};

} // namespace Corvel::Elements
