/*
 * Adds up the integer results of the argument-free members kept in the base class.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"

namespace Corvel::Elements {

// The sum of the members in 32-bit arithmetic that wraps around. Empty: 0.
class IntSumExpression : public AbstractExpression<int> {
    using Base = AbstractExpression<int>;

public:
    using Member = Base::Member;
    using Members = Base::Members;

    IntSumExpression() = default;
    explicit IntSumExpression(Members members) : Base(std::move(members)) {}
    IntSumExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    int Evaluate(const Members& members) const override {
        // WrapAdd goes through unsigned because signed overflow is undefined in C++: 2147483647
        // plus 1 gives -2147483648. Every member is called.
        return Detail::FoldMembers<int>(members, 0, [](int& result, int value) { result = Detail::WrapAdd(result, value); return true; });
    }
};

} // namespace Corvel::Elements
