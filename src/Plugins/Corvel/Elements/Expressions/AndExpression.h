/*
 * Answers whether all members hold by passing the list kept in the base class to a
 * short-circuiting fold.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "Plugins/Corvel/Elements/Expressions/AbstractExpression.h"
#include "Plugins/Corvel/Elements/Functions/IPredicate.h"

namespace Corvel::Elements {

// True when every member returns true; stops at the first false. Empty: true.
template <class... Args>
class AndExpression : public AbstractExpression<Args..., bool>, public virtual IPredicate<Args...> {
    using Base = AbstractExpression<Args..., bool>;

public:
    using Member = typename Base::Member;
    using Members = typename Base::Members;

    AndExpression() = default;
    explicit AndExpression(Members members) : Base(std::move(members)) {}
    AndExpression(std::initializer_list<Member> members) : Base(members) {}

protected:
    bool Evaluate(const Members& members, const Args&... args) const override {
        // The lambda's return value tells the fold whether to go on, so members true, false, true
        // give false and the third is not called.
        return Detail::FoldMembers<bool>(members, true, [](bool& result, bool value) { result = value; return value; }, args...);
    }
};

} // namespace Corvel::Elements
