/*
 * Lets a scene object carry a group of view contents. The group is itself an installer, so it can
 * stand in a view's installer list or inside another group, and Install fills whichever view it is
 * given.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/UI/IView.h"
#include "Plugins/Corvel/UI/SceneViewInstallerBase.h"

namespace Corvel::UI {

// Runs its installers in order, then adds its behaviours in order; missing entries are skipped.
class SceneViewInstaller : public SceneViewInstallerBase {
public:
    void Install(IView& view) override {
        for (const auto& installer : _installers)
            if (installer) installer->Install(view);
        // Values go in first because a view that is already initialised calls Init from
        // AddBehaviour, and that Init may look the values up.
        for (const auto& behaviour : _behaviours)
            if (behaviour) view.AddBehaviour(behaviour);
    }

    void SetInstallers(std::vector<std::shared_ptr<IViewInstaller>> installers) { _installers = std::move(installers); }
    void SetBehaviours(std::vector<std::shared_ptr<IViewBehaviour>> behaviours) { _behaviours = std::move(behaviours); }

    static void Register(Engine::TypeBuilder<SceneViewInstaller> type) {
        type.Field("installers", &SceneViewInstaller::_installers).Field("behaviours", &SceneViewInstaller::_behaviours);
    }

private:
    std::vector<std::shared_ptr<IViewInstaller>> _installers;
    std::vector<std::shared_ptr<IViewBehaviour>> _behaviours;
};

} // namespace Corvel::UI
