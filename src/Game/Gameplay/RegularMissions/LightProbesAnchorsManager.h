#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Game::Gameplay {

// A placed module's baked probes: where its root was authored and where it stands now, and the
// placed box its probes cover.
struct LightProbeGroupInfo {
    Engine::Vector3 OriginalPosition;
    Engine::Vector3 NewPosition;
    Engine::Vector3 LightVolume_StartPoint;
    Engine::Vector3 LightVolume_EndPoint;

    bool Contains(Engine::Vector3 point) const;
};

struct LightProbeAnchorWithTarget {
    std::weak_ptr<Engine::Transform> TargetTransform;
    std::shared_ptr<Engine::Transform> AnchorTransform;
    int CurrentLightProbeGroupIndex = 0;
};

// Keeps baked lighting right on objects that move through relocated modules: each follows an anchor
// put where the object would stand in its module as the module was authored and baked.
class LightProbesAnchorsManager : public Engine::Component {
public:
    static std::shared_ptr<LightProbesAnchorsManager> Instance();

    void AddNewLightProbeGroupInfo(Engine::Vector3 originalPosition, Engine::Vector3 newPosition,
                                   Engine::Vector3 startPoint, Engine::Vector3 endPoint);
    void AddNewAnchor(const std::shared_ptr<Engine::Transform>& target,
                      const std::vector<std::shared_ptr<Engine::Rendering::Renderer>>& renderers, const std::string& anchorName);

    const std::vector<LightProbeGroupInfo>& Probes() const noexcept { return _probes; }
    const std::vector<LightProbeAnchorWithTarget>& Anchors() const noexcept { return _anchors; }

protected:
    void Awake() override;
    void Update() override;

private:
    int GetNearestLightProbeGroup(Engine::Vector3 position, int current) const;

    std::vector<LightProbeGroupInfo> _probes;
    std::vector<LightProbeAnchorWithTarget> _anchors;

    static inline std::weak_ptr<LightProbesAnchorsManager> s_instance;
};

// On an object that moves through modules: at start its renderers follow an anchor of the manager.
class LightProbesObject : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<LightProbesObject> type);

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::Transform> _anchorObject;
    std::vector<std::weak_ptr<Engine::Rendering::Renderer>> _renderers;
};

} // namespace Game::Gameplay
