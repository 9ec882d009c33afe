#pragma once

#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Corvel::Elements {

// A writable value; invoking it as an action performs the same write.
template <class T>
class ISetter : public virtual IAction<T> {
public:
    virtual void SetValue(T value) = 0;
    void Invoke(T arg) override { SetValue(static_cast<T&&>(arg)); }
};

} // namespace Corvel::Elements
