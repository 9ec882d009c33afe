#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

class IInteractiveZone;

// Tests every registered zone each frame against the sensor (the player): strictly inside the
// radius enters, anything else exits. While interaction is switched off every zone is exited
// once and nothing more happens. One per scene, reached through its static instance, which it
// takes when created (before any zone starts).
class InteractiveController : public Engine::Component {
public:
    // The controller of the current scene, or null.
    static std::shared_ptr<InteractiveController> Instance() { return s_instance.lock(); }

    // Until a sensor is set the controller does nothing.
    void Construct(const std::shared_ptr<Engine::Transform>& sensor) { _sensorObject = sensor; }

    // The zone's Initialize, then it joins the list.
    static void AddInteractiveObject(const std::shared_ptr<IInteractiveZone>& zone);
    static void RemoveInteractiveObject(const IInteractiveZone* zone);
    static void SetCanInteractive(bool canInteractive);

    bool CanInteractive() const noexcept { return _canInteractive; }
    std::size_t ZoneCount() const noexcept { return _interactiveZones.size(); }

    static void Register(Engine::TypeBuilder<InteractiveController> type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TestZones(const Engine::Vector3& sensor);

    static inline std::weak_ptr<InteractiveController> s_instance;

    std::weak_ptr<Engine::Transform> _sensorObject;
    bool _canInteractive = true;
    bool _deactivateAll = false;
    std::vector<std::weak_ptr<IInteractiveZone>> _interactiveZones;
};
