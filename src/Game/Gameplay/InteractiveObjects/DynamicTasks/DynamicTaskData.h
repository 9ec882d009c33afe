#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/InteractiveObjects/DynamicTasks/DynamicTaskConfig.h"

// A task as the level presents it: its config and, optionally, where the pointer shows.
struct DynamicTaskData {
    std::shared_ptr<DynamicTaskConfig> Config;
    bool UseTrackPoint = false;
    std::weak_ptr<Engine::Transform> TrackPoint;

    static void Register(Engine::TypeBuilder<DynamicTaskData> type);
};
