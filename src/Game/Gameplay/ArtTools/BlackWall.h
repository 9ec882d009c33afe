#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Gameplay/ArtTools/BlackWallPosition.h"

// Keeps black walls just past the camera's near plane while that plane lies within each wall's
// depth band, and hides them outside it.
class BlackWall : public Engine::Component {
public:
    void SetCamera(const std::shared_ptr<Engine::Rendering::Camera>& camera) { _camera = camera; }
    void SetBlackWalls(std::vector<BlackWallPosition> walls) {
        _blackWalls = std::move(walls);
        _reported.clear();
    }

    static void Register(Engine::TypeBuilder<BlackWall> type);

protected:
    void LateUpdate() override;

private:
    std::weak_ptr<Engine::Rendering::Camera> _camera;
    Engine::Vector3 _blackWallPosition;
    std::vector<BlackWallPosition> _blackWalls;
    // An unset entry is reported once, not every frame.
    std::vector<bool> _reported;
};
