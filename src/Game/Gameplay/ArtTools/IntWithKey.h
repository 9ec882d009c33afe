#pragma once

#include <string>
#include "Engine/Data/TypeBuilder.h"

// An animator int parameter by name, with the value a request sets.
struct IntWithKey {
    std::string key;
    int value = 0;

    static void Register(Engine::TypeBuilder<IntWithKey> type) { type.Field("key", &IntWithKey::key).Field("value", &IntWithKey::value); }
};
