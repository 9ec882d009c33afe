#pragma once

#include "Plugins/Corvel/Elements/Expressions/FloatMulExpression.h"
#include "Plugins/Corvel/Elements/Expressions/FloatSumExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/GroupedStat.h"

// (0 + Sum members) x (1 x Multiply members), in single precision.
class ReactiveFloatStat final : public ReactiveStatsDetail::GroupedStat<float, Corvel::Elements::FloatMulExpression<>, Corvel::Elements::FloatSumExpression> {
public:
    ReactiveFloatStat() = default;
};
