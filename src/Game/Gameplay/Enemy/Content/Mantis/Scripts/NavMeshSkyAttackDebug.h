#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

// Editor tool for tuning the dive's landing point: every frame the third point shows where a dive
// from the source toward the target leaves the navigation area `areaLayer` ("Found third point");
// CheckPoint, RaycastPoint and FindClosetEdge move the first point to a path's last corner, a mesh
// ray's stop or a path's first corner. Data: "sourcePoint", "targetPoint", "debugPoint",
// "secondDebugPoint", "thirdDebugPoint", "surfaceMask", "areaLayer" (-1: every area).
class NavMeshSkyAttackDebug final : public Engine::Component {
public:
    void CheckPoint();
    void RaycastPoint();
    void FindClosetEdge(int areaLayer);
    void SetDebugPoint(Engine::Vector3 position);
    void SetSecondDebugPoint(Engine::Vector3 position);
    void SetThirdDebugPoint(Engine::Vector3 position);

    static void Register(Engine::TypeBuilder<NavMeshSkyAttackDebug> type) {
        type.Field("sourcePoint", &NavMeshSkyAttackDebug::_sourcePoint)
            .Field("targetPoint", &NavMeshSkyAttackDebug::_targetPoint)
            .Field("debugPoint", &NavMeshSkyAttackDebug::_debugPoint)
            .Field("secondDebugPoint", &NavMeshSkyAttackDebug::_secondDebugPoint)
            .Field("thirdDebugPoint", &NavMeshSkyAttackDebug::_thirdDebugPoint)
            .Field("surfaceMask", &NavMeshSkyAttackDebug::_surfaceMask)
            .Field("areaLayer", &NavMeshSkyAttackDebug::_areaLayer);
    }

    std::weak_ptr<Engine::Transform> _sourcePoint;
    std::weak_ptr<Engine::Transform> _targetPoint;
    std::weak_ptr<Engine::Transform> _debugPoint;
    std::weak_ptr<Engine::Transform> _secondDebugPoint;
    std::weak_ptr<Engine::Transform> _thirdDebugPoint;
    Engine::LayerMask _surfaceMask;
    int _areaLayer = -1;

protected:
    void Update() override;

private:
    // The mask of one area, or of every area for -1.
    static int MaskOf(int areaLayer);
    bool Ends(Engine::Vector3& source, Engine::Vector3& target) const;
};

} // namespace Game::Gameplay
