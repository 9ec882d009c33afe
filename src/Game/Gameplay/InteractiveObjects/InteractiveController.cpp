/*
 * Holds the scene's zones as weak pointers and turns the sensor's position into OnEnter and OnExit
 * calls. Zones join and leave through static functions that look up the current instance, while
 * Update either tests the list or, with interaction off, exits it once. No previous state is kept
 * per zone here; the zones themselves ignore repeated calls.
 */
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

static const Engine::TypeRegistration<InteractiveController> s_type{"InteractiveController"};

void InteractiveController::Register(Engine::TypeBuilder<InteractiveController> type) {
    type.Field("sensorObject", &InteractiveController::_sensorObject)
        .Field("canInteractive", &InteractiveController::_canInteractive);
}

void InteractiveController::Awake() {
    s_instance = std::dynamic_pointer_cast<InteractiveController>(shared_from_this());
}

void InteractiveController::OnDestroy() {
    // Clears the slot only if it still points here, so a controller that has since taken over in
    // its own Awake stays reachable.
    if (s_instance.lock().get() == this) s_instance.reset();
}

void InteractiveController::AddInteractiveObject(const std::shared_ptr<IInteractiveZone>& zone) {
    if (!zone) return;
    const auto instance = Instance();
    if (!instance) {
        Engine::Log::Error("A zone started in a scene without an InteractiveController", zone.get());
        return;
    }
    // Runs before the zone is listed, so no test can enter a zone that is not initialized. Without
    // a controller, Initialize is not called at all.
    zone->Initialize();
    instance->_interactiveZones.push_back(zone);
}

void InteractiveController::RemoveInteractiveObject(const IInteractiveZone* zone) {
    const auto instance = Instance();
    if (!instance) return;
    auto& zones = instance->_interactiveZones;
    const auto found = std::find_if(zones.begin(), zones.end(), [zone](const std::weak_ptr<IInteractiveZone>& entry) {
        const auto locked = entry.lock();
        return locked.get() == zone;
    });
    // Erases the first match only; a zone that was never listed is ignored.
    if (found != zones.end()) zones.erase(found);
}

void InteractiveController::SetCanInteractive(bool canInteractive) {
    if (const auto instance = Instance()) instance->_canInteractive = canInteractive;
}

void InteractiveController::Update() {
    const auto sensor = _sensorObject.lock();
    if (!sensor) return;
    if (_canInteractive) {
        // Re-arms the exit pass for the next switch-off. Switching off and on again between two
        // updates therefore exits nothing.
        _deactivateAll = false;
        TestZones(sensor->Position());
        return;
    }
    if (_deactivateAll) return;
    // Walked by position, as the test does, so a zone leaving the list meanwhile is skipped safely.
    for (std::size_t i = 0; i < _interactiveZones.size(); ++i)
        if (const auto zone = _interactiveZones[i].lock()) zone->OnExit();
    _deactivateAll = true;
}

void InteractiveController::TestZones(const Engine::Vector3& sensor) {
    // The length is read again at every step: reactions may add or remove zones.
    for (std::size_t i = 0; i < _interactiveZones.size(); ++i) {
        const auto zone = _interactiveZones[i].lock();
        if (!zone) continue;
        const auto object = zone->GameObject();
        const float radius = zone->InteractiveRadius;
        // An inactive object counts as outside, so hiding it exits its zone on the next test.
        // Squared lengths avoid a square root: with radius 2, a distance of 1.9 gives 3.61 < 4 and
        // enters, while exactly 2 gives 4 < 4 and exits.
        const bool inside = object && object->ActiveInHierarchy() &&
                            (zone->ZoneCenter() - sensor).SqrMagnitude() < radius * radius;
        if (inside)
            zone->OnEnter();
        else
            zone->OnExit();
    }
}
