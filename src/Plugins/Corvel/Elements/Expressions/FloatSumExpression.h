/*
 * Adds up the results of the argument-free members kept in the base class.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"

namespace Corvel::Elements {

// The sum of the members, in single precision from left to right. Empty: 0.
class FloatSumExpression : public AbstractExpression<float> {
    using Base = AbstractExpression<float>;

public:
    using Member = Base::Member;
    using Members = Base::Members;

    FloatSumExpression() = default;
    explicit FloatSumExpression(Members members) : Base(std::move(members)) {}
    FloatSumExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    float Evaluate(const Members& members) const override {
        // Order matters because each step rounds: 100000000, 1, -100000000 gives 0, while
        // 100000000, -100000000, 1 gives 1.
        return Detail::FoldMembers<float>(members, 0.0f, [](float& result, float value) { result = result + value; return true; });
    }
};

} // namespace Corvel::Elements
