#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityBehaviour.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Enemy {

// Gives an enemy gradual detection: the started timer, detect time and radii, the detected entity,
// the detection behaviour and the hit reaction. Values already on the entity stay.
// Data: "detectTime" (5), "detectRadius" (4), "detectBackRadius" (4), "detectTimer",
// "detectEntityBehaviour".
class DetectEntityInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<DetectEntityInstaller> type) {
        type.Field("detectTime", &DetectEntityInstaller::_detectTime)
            .Field("detectRadius", &DetectEntityInstaller::_detectRadius)
            .Field("detectBackRadius", &DetectEntityInstaller::_detectBackRadius)
            .Field("detectTimer", &DetectEntityInstaller::_detectTimer)
            .Field("detectEntityBehaviour", &DetectEntityInstaller::_detectEntityBehaviour);
    }

private:
    using Float = Corvel::Elements::ReactiveVariable<float>;

    std::shared_ptr<Float> _detectTime = std::make_shared<Float>(5.0f);
    std::shared_ptr<Float> _detectRadius = std::make_shared<Float>(4.0f);
    std::shared_ptr<Float> _detectBackRadius = std::make_shared<Float>(4.0f);
    std::shared_ptr<Corvel::Elements::Timer> _detectTimer = std::make_shared<Corvel::Elements::Timer>();
    std::shared_ptr<DetectEntityBehaviour> _detectEntityBehaviour = std::make_shared<DetectEntityBehaviour>();
};

} // namespace Game::Enemy
