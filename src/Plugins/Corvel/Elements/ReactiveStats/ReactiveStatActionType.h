#pragma once

#include <cstdint>

// The group a stat member joins. The numbers are stored in configuration data.
enum class ReactiveStatActionType : std::int32_t {
    Sum = 0,
    Multiply = 1,
};
