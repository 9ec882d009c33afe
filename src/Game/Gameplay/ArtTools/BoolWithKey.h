#pragma once

#include <string>
#include "Engine/Data/TypeBuilder.h"

// An animator bool parameter by name, with the value a request sets.
struct BoolWithKey {
    std::string key;
    bool value = false;

    static void Register(Engine::TypeBuilder<BoolWithKey> type) { type.Field("key", &BoolWithKey::key).Field("value", &BoolWithKey::value); }
};
