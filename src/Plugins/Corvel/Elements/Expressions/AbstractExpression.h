#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Plugins/Corvel/Elements/Expressions/IExpression.h"

namespace Corvel::Elements {

namespace Detail {

// The member list of an expression, in the order of appending. Members are compared by
// callback identity, never by result.
template <class Member>
class ExpressionMembers {
public:
    using List = std::vector<Member>;

    ExpressionMembers() = default;
    explicit ExpressionMembers(List members) : _members(std::move(members)) {}

    void Append(const Member& member) { _members.push_back(member); }

    void Remove(const Member& member) {
        auto it = std::find(_members.begin(), _members.end(), member);
        if (it != _members.end()) _members.erase(it);
    }

    bool Contains(const Member& member) const {
        return std::find(_members.begin(), _members.end(), member) != _members.end();
    }

    const List& Members() const noexcept { return _members; }

private:
    List _members;
};

} // namespace Detail

// Bases of the concrete expressions; a concrete expression defines only Evaluate. The
// result type comes last: AbstractExpression<T>, <T, R>, <T1, T2, R>.
template <class... Ts>
class AbstractExpression;

template <class T>
class AbstractExpression<T> : public virtual IExpression<T> {
public:
    using Member = typename IExpression<T>::Member;
    using Members = std::vector<Member>;

    // Absent members are ignored here; the argument-taking bases store what they get.
    void Append(const Member& member) override {
        if (member) _members.Append(member);
    }
    void Remove(const Member& member) override {
        if (member) _members.Remove(member);
    }
    bool Contains(const Member& member) const override { return _members.Contains(member); }

    T Value() const override { return Evaluate(_members.Members()); }
    T Invoke() const override { return Evaluate(_members.Members()); }

protected:
    AbstractExpression() = default;
    explicit AbstractExpression(Members members) : _members(std::move(members)) {}
    AbstractExpression(std::initializer_list<Member> members) : _members(Members(members)) {}

    virtual T Evaluate(const Members& members) const = 0;

private:
    Detail::ExpressionMembers<Member> _members;
};

template <class T, class R>
class AbstractExpression<T, R> : public virtual IExpression<T, R> {
public:
    using Member = typename IExpression<T, R>::Member;
    using Members = std::vector<Member>;

    void Append(const Member& member) override { _members.Append(member); }
    void Remove(const Member& member) override { _members.Remove(member); }
    bool Contains(const Member& member) const override { return _members.Contains(member); }

    R Invoke(T args) const override { return Evaluate(_members.Members(), std::move(args)); }

protected:
    AbstractExpression() = default;
    explicit AbstractExpression(Members members) : _members(std::move(members)) {}
    AbstractExpression(std::initializer_list<Member> members) : _members(Members(members)) {}

    virtual R Evaluate(const Members& members, const T& args) const = 0;

private:
    Detail::ExpressionMembers<Member> _members;
};

template <class T1, class T2, class R>
class AbstractExpression<T1, T2, R> : public virtual IExpression<T1, T2, R> {
public:
    using Member = typename IExpression<T1, T2, R>::Member;
    using Members = std::vector<Member>;

    void Append(const Member& member) override { _members.Append(member); }
    void Remove(const Member& member) override { _members.Remove(member); }
    bool Contains(const Member& member) const override { return _members.Contains(member); }

    R Invoke(T1 args1, T2 args2) const override {
        return Evaluate(_members.Members(), std::move(args1), std::move(args2));
    }

protected:
    AbstractExpression() = default;
    explicit AbstractExpression(Members members) : _members(std::move(members)) {}
    AbstractExpression(std::initializer_list<Member> members) : _members(Members(members)) {}

    virtual R Evaluate(const Members& members, const T1& args1, const T2& args2) const = 0;

private:
    Detail::ExpressionMembers<Member> _members;
};

namespace Detail {

// Walks the members by index over the count read at the start: a member appended during
// the walk waits for the next evaluation. Stop(result) ends the walk early.
template <class Acc, class Members, class Combine, class... Args>
Acc FoldMembers(const Members& members, Acc result, Combine combine, const Args&... args) {
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count && i < members.size(); ++i) {
        if (!combine(result, members[i](args...))) break;
    }
    return result;
}

// 32-bit signed arithmetic that wraps around on overflow.
inline int WrapAdd(int a, int b) noexcept {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
inline int WrapMul(int a, int b) noexcept {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

} // namespace Detail

} // namespace Corvel::Elements
