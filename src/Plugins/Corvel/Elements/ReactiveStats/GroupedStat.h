#pragma once

#include <algorithm>
#include <memory>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStat.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace ReactiveStatsDetail {

// The shared body of the float and int stats: a product group and a sum group, each an
// expression of element callbacks; reactive-variable members are watched, one subscription
// per membership.
template <class T, class MulExpression, class SumExpression>
class GroupedStat : public ReactiveStat<T> {
public:
    using MemberPtr = typename IReactiveStat<T>::MemberPtr;

    ~GroupedStat() override {
        for (const auto& member : _watched) member->Unsubscribe(Changed());
    }

    T Invoke() const override {
        const T sum = _sumExpression.Invoke();
        const T product = _mulExpression.Invoke();
        if constexpr (std::is_same_v<T, int>)
            return Corvel::Elements::Detail::WrapMul(sum, product);
        else
            return sum * product;
    }

    void Append(const MemberPtr& member, ReactiveStatActionType actionType) override {
        if (!member) throw Engine::NullReferenceException();
        Corvel::Elements::Append(Group(actionType), member);
        if (auto reactive = std::dynamic_pointer_cast<Corvel::Elements::IReactiveVariable<T>>(member)) {
            reactive->Subscribe(Changed());
            _watched.push_back(std::move(reactive));
        }
        UpdateValue();
    }

    // Unsubscribes from a reactive member only when a membership was really removed, so a
    // Remove that names the wrong group does not cut the member's other membership off.
    void Remove(const MemberPtr& member, ReactiveStatActionType actionType) override {
        if (!member) throw Engine::NullReferenceException();
        auto& group = Group(actionType);
        if (Corvel::Elements::Contains(group, member)) {
            Corvel::Elements::Remove(group, member);
            if (auto reactive = std::dynamic_pointer_cast<Corvel::Elements::IReactiveVariable<T>>(member)) {
                reactive->Unsubscribe(Changed());
                auto it = std::find(_watched.rbegin(), _watched.rend(), reactive);
                if (it != _watched.rend()) _watched.erase(std::next(it).base());
            }
        }
        UpdateValue();
    }

    bool Contains(const MemberPtr& member, ReactiveStatActionType actionType) const override {
        if (!member) throw Engine::NullReferenceException();
        switch (actionType) {
        case ReactiveStatActionType::Multiply: return Corvel::Elements::Contains(_mulExpression, member);
        case ReactiveStatActionType::Sum: return Corvel::Elements::Contains(_sumExpression, member);
        }
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'actionType')\nActual value was " +
            std::to_string(static_cast<int>(actionType)) + ".");
    }

protected:
    GroupedStat() = default;

private:
    // Any type other than Multiply joins the Sum group.
    Corvel::Elements::AbstractExpression<T>& Group(ReactiveStatActionType actionType) {
        if (actionType == ReactiveStatActionType::Multiply) return _mulExpression;
        return _sumExpression;
    }

    Engine::Action<T> Changed() { return Engine::Action<T>::template Bind<&GroupedStat::OnReactiveMemberValueChanged>(this); }

    void UpdateValue() { this->SetValue(Invoke()); }
    void OnReactiveMemberValueChanged(T) { UpdateValue(); }

    MulExpression _mulExpression;
    SumExpression _sumExpression;
    std::vector<std::shared_ptr<Corvel::Elements::IReactiveVariable<T>>> _watched;
};

} // namespace ReactiveStatsDetail
