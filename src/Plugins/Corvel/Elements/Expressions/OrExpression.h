/*
 * Answers whether at least one member holds by passing the list kept in the base class to a
 * short-circuiting fold.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"
#include "Plugins/Corvel/Elements/Functions/IPredicate.h"

namespace Corvel::Elements {

// True when some member returns true; stops at the first true. Empty: false.
template <class... Args>
class OrExpression : public AbstractExpression<Args..., bool>, public virtual IPredicate<Args...> {
    using Base = AbstractExpression<Args..., bool>;

public:
    using Member = typename Base::Member;
    using Members = typename Base::Members;

    OrExpression() = default;
    explicit OrExpression(Members members) : Base(std::move(members)) {}
    OrExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    bool Evaluate(const Members& members, const Args&... args) const override {
        // The result is negated to steer the fold: members false, true, false give true, and the
        // third is not called.
        return Detail::FoldMembers<bool>(members, false, [](bool& result, bool value) { result = value; return !value; }, args...);
    }
};

} // namespace Corvel::Elements
