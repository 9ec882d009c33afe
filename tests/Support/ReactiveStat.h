#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"
#include "Plugins/Corvel/Elements/Values/Const.h"

namespace EngineTesting {

// A float stat whose one member is `value` (a Sum), for handing to an entity under test.
inline std::shared_ptr<ReactiveFloatStat> Stat(float value) {
    auto stat = std::make_shared<ReactiveFloatStat>();
    stat->Append(std::make_shared<Corvel::Elements::Const<float>>(value), ReactiveStatActionType::Sum);
    return stat;
}

} // namespace EngineTesting
