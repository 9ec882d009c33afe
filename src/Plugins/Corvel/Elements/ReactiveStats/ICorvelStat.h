#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Reactive/IReactiveConst.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

// A stat whose members give T and whose value is R.
template <class T, class R>
class ICorvelStat : public virtual Corvel::Elements::IReactiveConst<R> {
public:
    using MemberPtr = std::shared_ptr<Corvel::Elements::IConst<T>>;

    virtual void Append(const MemberPtr& member, ReactiveStatActionType actionType) = 0;
    virtual void Remove(const MemberPtr& member, ReactiveStatActionType actionType) = 0;
};
