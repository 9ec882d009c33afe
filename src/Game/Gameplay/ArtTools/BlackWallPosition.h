#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"

// A black wall and the depth band in which it stands in front of the camera.
struct BlackWallPosition {
    std::weak_ptr<Engine::GameObject> blackWall;
    float startPositionZ = 0.0f;
    float frontPositionZ = 0.0f;

    static void Register(Engine::TypeBuilder<BlackWallPosition> type) { type.Field("blackWall", &BlackWallPosition::blackWall).Field("startPositionZ", &BlackWallPosition::startPositionZ).Field("frontPositionZ", &BlackWallPosition::frontPositionZ); }
};
