/*
 * Keeps two configured lists and passes both to GroupInstaller::InstallAll, which does the actual
 * work. The lists come from data through Register or from the setters, and Install uses them as
 * they stand when it is called.
 */
#pragma once

#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/GroupInstaller.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Corvel::Contexts {

// Runs its installers, then adds its systems; missing entries are skipped.
class SceneContextInstaller : public SceneContextInstallerBase {
public:
    using InstallerList = GroupInstaller::InstallerList;
    using SystemList = GroupInstaller::SystemList;

    const InstallerList& Installers() const noexcept { return _installers; }
    // Replaces the whole list and runs nothing; a context that was installed earlier is not
    // touched.
    void SetInstallers(InstallerList installers) { _installers = std::move(installers); }
    const SystemList& Systems() const noexcept { return _systems; }
    void SetSystems(SystemList systems) { _systems = std::move(systems); }

    static void Register(Engine::TypeBuilder<SceneContextInstaller> type) {
        // The strings are the names used in data, so they are independent of the member names.
        type.Field("installers", &SceneContextInstaller::_installers).Field("systems", &SceneContextInstaller::_systems);
    }

    void Install(IContext& context) override { GroupInstaller::InstallAll(context, _installers, _systems); }

private:
    InstallerList _installers;
    SystemList _systems;
};

} // namespace Corvel::Contexts
