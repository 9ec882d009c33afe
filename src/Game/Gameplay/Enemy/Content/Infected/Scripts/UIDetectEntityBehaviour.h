#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// The detection bar above the enemy: follows the detection timer's progress and shows only while
// it lies strictly between 0 and 1. Data: "detectBar".
class UIDetectEntityBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    UIDetectEntityBehaviour() = default;
    explicit UIDetectEntityBehaviour(std::shared_ptr<Modules::BaseUI::BaseProgressBar> detectBar)
        : _detectBar(std::move(detectBar)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void OnDetectTimerProgressChanged(float progress);

    static void Register(Engine::TypeBuilder<UIDetectEntityBehaviour> type) {
        type.Field("detectBar", &UIDetectEntityBehaviour::_detectBar);
    }

private:
    std::shared_ptr<Modules::BaseUI::BaseProgressBar> _detectBar;
    std::shared_ptr<Corvel::Elements::Timer> _detectTimer;
};

} // namespace Game::Enemy
