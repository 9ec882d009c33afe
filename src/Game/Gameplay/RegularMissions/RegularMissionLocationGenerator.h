#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"

namespace Game::Gameplay {

// The regular-mission scene's location generator; the last created is the Instance. How a
// location is planned and its modules loaded is the generator's own (StartGeneration); while
// modules are still being generated and loaded, GenerationInProgress is set.
class RegularMissionLocationGenerator : public Engine::Component {
public:
    // None once the generator is destroyed.
    static std::shared_ptr<RegularMissionLocationGenerator> Instance() {
        auto instance = s_instance.lock();
        return Engine::IsAlive(instance) ? instance : nullptr;
    }

    virtual void StartGeneration() = 0;

    bool GenerationInProgress() const noexcept { return _generationInProgress; }
    const std::shared_ptr<RegularMissionLocationSetter>& GeneratedLocation() const noexcept { return _generatedLocation; }

protected:
    void Awake() override { s_instance = std::static_pointer_cast<RegularMissionLocationGenerator>(shared_from_this()); }

    void SetGenerationInProgress(bool inProgress) noexcept { _generationInProgress = inProgress; }
    void SetGeneratedLocation(std::shared_ptr<RegularMissionLocationSetter> location) { _generatedLocation = std::move(location); }

private:
    bool _generationInProgress = false;
    std::shared_ptr<RegularMissionLocationSetter> _generatedLocation;

    static inline std::weak_ptr<RegularMissionLocationGenerator> s_instance;
};

} // namespace Game::Gameplay
