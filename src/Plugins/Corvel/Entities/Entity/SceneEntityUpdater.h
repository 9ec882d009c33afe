#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Internal/TickList.h"

namespace Corvel::Entities {

// The one component that ticks every registered entity (instead of one engine tick per scene
// object). It lives on a hidden scene object kept across loads, made on first use and never made
// a second time, even after it was destroyed.
class SceneEntityUpdater : public Engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "SceneEntityUpdater";

    // Registers once; the entity is first ticked on the next tick.
    static void AddEntity(const std::shared_ptr<Entity>& entity);
    static void DelEntity(const Entity* entity);

    // The one updater; null before first use and once destroyed.
    static std::shared_ptr<SceneEntityUpdater> Instance();
    static bool IsInstalled();

    const TickList<Entity>& Entities() const noexcept { return _entities; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static SceneEntityUpdater* Reach();

    TickList<Entity> _entities;
};

} // namespace Corvel::Entities
