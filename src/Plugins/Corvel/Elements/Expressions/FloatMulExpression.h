/*
 * Multiplies the results of the members kept in the base class, calling each with the same
 * arguments.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"

namespace Corvel::Elements {

// The product of the members, in single precision from left to right. Empty: 1.
template <class... Args>
class FloatMulExpression : public AbstractExpression<Args..., float> {
    using Base = AbstractExpression<Args..., float>;

public:
    using Member = typename Base::Member;
    using Members = typename Base::Members;

    FloatMulExpression() = default;
    explicit FloatMulExpression(Members members) : Base(std::move(members)) {}
    FloatMulExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    float Evaluate(const Members& members, const Args&... args) const override {
        // The lambda returns true for every value, so a zero does not end the walk: members 2, 0,
        // 3 are all called and give 0.
        return Detail::FoldMembers<float>(members, 1.0f, [](float& result, float value) { result = result * value; return true; }, args...);
    }
};

} // namespace Corvel::Elements
