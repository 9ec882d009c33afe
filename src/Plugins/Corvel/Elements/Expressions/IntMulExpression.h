/*
 * Multiplies the integer results of the argument-free members kept in the base class.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"

namespace Corvel::Elements {

// The product of the members in 32-bit arithmetic that wraps around. Empty: 1.
class IntMulExpression : public AbstractExpression<int> {
    using Base = AbstractExpression<int>;

public:
    using Member = Base::Member;
    using Members = Base::Members;

    IntMulExpression() = default;
    explicit IntMulExpression(Members members) : Base(std::move(members)) {}
    IntMulExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    int Evaluate(const Members& members) const override {
        // WrapMul goes through unsigned because signed overflow is undefined in C++: 65536 times
        // 65536 gives 0. A zero product does not stop the walk.
        return Detail::FoldMembers<int>(members, 1, [](int& result, int value) { result = Detail::WrapMul(result, value); return true; });
    }
};

} // namespace Corvel::Elements
