#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Reactive/IReactiveConst.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

// A number built from modifiers: (sum of the Sum members) x (product of the Multiply members).
template <class T>
class IReactiveStat : public virtual Corvel::Elements::IReactiveConst<T> {
public:
    using MemberPtr = std::shared_ptr<Corvel::Elements::IConst<T>>;

    virtual void Append(const MemberPtr& member, ReactiveStatActionType actionType) = 0;
    virtual void Remove(const MemberPtr& member, ReactiveStatActionType actionType) = 0;
    virtual bool Contains(const MemberPtr& member, ReactiveStatActionType actionType) const = 0;
};
