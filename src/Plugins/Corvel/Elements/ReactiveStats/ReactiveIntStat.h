#pragma once

#include "Plugins/Corvel/Elements/Expressions/IntMulExpression.h"
#include "Plugins/Corvel/Elements/Expressions/IntSumExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/GroupedStat.h"

// (0 + Sum members) x (1 x Multiply members), in 32-bit arithmetic that wraps around.
class ReactiveIntStat final : public ReactiveStatsDetail::GroupedStat<int, Corvel::Elements::IntMulExpression, Corvel::Elements::IntSumExpression> {
public:
    ReactiveIntStat() = default;
};
