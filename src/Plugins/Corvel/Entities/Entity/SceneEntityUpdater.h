#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Internal/TickList.h"

namespace Corvel::Entities {

// The one component that ticks every registered entity (instead of one engine tick per scene
// object). It lives on a hidden scene object kept across loads, made on first use; when that
// object has been destroyed, the next registration makes a new one, which ticks the entities
// registered so far.
class SceneEntityUpdater : public Engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "SceneEntityUpdater";

    // Registers once; the entity is first ticked on the next tick.
    static void AddEntity(const std::shared_ptr<Entity>& entity);
    static void DelEntity(const Entity* entity);

    // The one updater; null before first use and while destroyed.
    static std::shared_ptr<SceneEntityUpdater> Instance();
    static bool IsInstalled();

    // The registered entities, in registration order.
    const TickList<Entity>& Entities() const noexcept;

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static void Create();
};

} // namespace Corvel::Entities
