/*
 * Bundles installers and behaviours so that they can be applied to an entity as one installer. The
 * work sits in a static function over two lists, which the scene component form also calls, so
 * both apply their entries in the same order. The label plays no part in installing.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Entities {

// A labelled list of installers and behaviours: runs each installer, then adds each behaviour;
// missing entries are skipped.
class EntityInstallerGroup : public virtual IEntityInstaller {
public:
    using InstallerList = std::vector<std::shared_ptr<IEntityInstaller>>;
    using BehaviourList = std::vector<BehaviourPtr>;

    EntityInstallerGroup() = default;
    EntityInstallerGroup(std::string name, InstallerList installers, BehaviourList behaviours)
        : _name(std::move(name)), _installers(std::move(installers)), _behaviours(std::move(behaviours)) {}

    const std::string& Name() const noexcept { return _name; }
    const InstallerList& Installers() const noexcept { return _installers; }
    const BehaviourList& Behaviours() const noexcept { return _behaviours; }

    static void Register(Engine::TypeBuilder<EntityInstallerGroup> type) {
        type.Field("name", &EntityInstallerGroup::_name)
            .Field("installers", &EntityInstallerGroup::_installers)
            .Field("behaviours", &EntityInstallerGroup::_behaviours);
    }

    void Install(IEntity& entity) override { InstallAll(entity, _installers, _behaviours); }

    static void InstallAll(IEntity& entity, const InstallerList& installers, const BehaviourList& behaviours) {
        // An entry may itself be a group, which finishes its own behaviours before the next entry
        // runs. With installers [group with behaviour A, tag installer] and behaviours [B], the
        // order is A, the tag, B.
        for (const auto& installer : installers)
            if (installer) installer->Install(entity);
        // Behaviours come last so that the tags and values from this list's installers have been
        // offered to the entity before AddBehaviour runs.
        for (const auto& behaviour : behaviours)
            if (behaviour) entity.AddBehaviour(behaviour);
    }

private:
    std::string _name;
    InstallerList _installers;
    BehaviourList _behaviours;
};

} // namespace Corvel::Entities
