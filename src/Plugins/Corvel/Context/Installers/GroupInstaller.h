/*
 * Bundles installers and systems so that one Install call applies them all to a context. A group
 * is an installer too, so groups can be nested, but a group must not contain itself, directly or
 * through others, or Install would recurse without end.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/IContext.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Corvel::Contexts {

// A labelled list of installers and systems: runs each installer, then adds each system; missing
// entries are skipped.
class GroupInstaller : public virtual IContextInstaller {
public:
    using InstallerList = std::vector<std::shared_ptr<IContextInstaller>>;
    using SystemList = std::vector<SystemPtr>;

    GroupInstaller() = default;
    GroupInstaller(std::string name, InstallerList installers, SystemList systems)
        : _name(std::move(name)), _installers(std::move(installers)), _systems(std::move(systems)) {}

    const std::string& Name() const noexcept { return _name; }
    const InstallerList& Installers() const noexcept { return _installers; }
    const SystemList& Systems() const noexcept { return _systems; }

    static void Register(Engine::TypeBuilder<GroupInstaller> type) {
        type.Field("name", &GroupInstaller::_name)
            .Field("installers", &GroupInstaller::_installers)
            .Field("systems", &GroupInstaller::_systems);
    }

    void Install(IContext& context) override { InstallAll(context, _installers, _systems); }

    // Static, so lists held outside a group can be installed in the same way.
    static void InstallAll(IContext& context, const InstallerList& installers, const SystemList& systems) {
        // Installers go first because AddSystem may call a system's Init and Enable at once, and
        // those may need the installed values.
        for (const auto& installer : installers)
            if (installer) installer->Install(context);
        // A system that the context refuses is passed over, and the rest are still added.
        for (const auto& system : systems)
            if (system) context.AddSystem(system);
    }

private:
    std::string _name;
    InstallerList _installers;
    SystemList _systems;
};

} // namespace Corvel::Contexts
