/*
 * Groups the UI behaviours of one enemy in its scene, so that a single installer adds them all.
 * The behaviours come either from data through Register or from code through SetBehaviours, and
 * Install then passes on whatever is held at that moment.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIDetectEntityBehaviour.h"
#include "Game/Gameplay/Player/UI/ProgressBarEntityBehaviour.h"
#include "Game/Gameplay/Player/UI/UILevelEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Enemy {

// The bars and labels over an enemy: the hit-point bar, the level label and the detection bar, in
// that order.
class UIEnemyInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    // Call it before Install, as a later call does not change what the entity was given. It
    // replaces all three, so an argument left null empties that slot.
    void SetBehaviours(std::shared_ptr<Gameplay::ProgressBarEntityBehaviour> progressBar,
                       std::shared_ptr<Gameplay::UILevelEntityBehaviour> level, std::shared_ptr<UIDetectEntityBehaviour> detect) {
        _progressBarEntityBehaviour = std::move(progressBar);
        _uiLevelEntityBehaviour = std::move(level);
        _uiDetectEntityBehaviour = std::move(detect);
    }

    static void Register(Engine::TypeBuilder<UIEnemyInstaller> type) {
        type.Field("progressBarEntityBehaviour", &UIEnemyInstaller::_progressBarEntityBehaviour)
            .Field("uiLevelEntityBehaviour", &UIEnemyInstaller::_uiLevelEntityBehaviour)
            .Field("uiDetectEntityBehaviour", &UIEnemyInstaller::_uiDetectEntityBehaviour);
    }

private:
    // None of the three has a default object; each stays null until data or SetBehaviours fills
    // it.
    std::shared_ptr<Gameplay::ProgressBarEntityBehaviour> _progressBarEntityBehaviour;
    std::shared_ptr<Gameplay::UILevelEntityBehaviour> _uiLevelEntityBehaviour;
    std::shared_ptr<UIDetectEntityBehaviour> _uiDetectEntityBehaviour;
};

} // namespace Game::Enemy
