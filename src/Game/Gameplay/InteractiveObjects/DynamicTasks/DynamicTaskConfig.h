#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

// One small tracked task of a level: its tracker text.
class DynamicTaskConfig : public virtual Engine::Object {
public:
    std::string TaskLocalizationKey;

    static void Register(Engine::TypeBuilder<DynamicTaskConfig> type);
};
