/*
 * Lets a scene object carry a list of installers and behaviours that a scene entity runs through
 * its pipeline. It keeps only the configuration and leaves the order and the null checks to
 * EntityInstallerGroup.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Installers/EntityInstallerGroup.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Corvel::Entities {

// Runs its installers, then adds its behaviours (`logics`); missing entries are skipped.
class SceneEntityInstaller : public SceneEntityInstallerBase {
public:
    using InstallerList = EntityInstallerGroup::InstallerList;
    using BehaviourList = EntityInstallerGroup::BehaviourList;

    const InstallerList& Installers() const noexcept { return _installers; }
    void SetInstallers(InstallerList installers) { _installers = std::move(installers); }
    const BehaviourList& Logics() const noexcept { return _logics; }
    void SetLogics(BehaviourList logics) { _logics = std::move(logics); }
    bool AutoRefresh() const noexcept { return _autoRefresh; }
    void SetAutoRefresh(bool refresh) noexcept { _autoRefresh = refresh; }

    static void Register(Engine::TypeBuilder<SceneEntityInstaller> type) {
        type.Field("autoRefresh", &SceneEntityInstaller::_autoRefresh)
            .Field("installers", &SceneEntityInstaller::_installers)
            .Field("logics", &SceneEntityInstaller::_logics);
    }

    // SceneEntity::Install passes its owned Entity here, not the component, and records that
    // entity in its map only after the pipeline ends. During a first install, SceneEntity::Cast on
    // this argument therefore gives null.
    void Install(IEntity& entity) override { EntityInstallerGroup::InstallAll(entity, _installers, _logics); }

private:
    bool _autoRefresh = true;
    InstallerList _installers;
    BehaviourList _logics;
};

} // namespace Corvel::Entities
