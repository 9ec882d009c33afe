/*
 * Lets a world live in a scene: the component holds one EntityWorld and passes each interface call
 * to it, keeping no entity data itself. Its settings decide whether Awake renames the world and
 * whether Start scans the scenes. The scan is given the component, so found entities arrive
 * through its AddEntity and land in the inner world. Code holding the component and code holding
 * World() see the same members and events.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/World/EntityWorld.h"

namespace Corvel::Entities {

// The scene component that owns an EntityWorld and forwards every world operation to it. When
// created it takes its scene object's name (nameFromObject); when started it adds the scene
// entities of the loaded scenes (scanEntities, with inactive ones when includeInactiveOnScan).
class SceneEntityWorld : public Engine::Component, public virtual IEntityWorld {
public:
    // Hands out the inner world's own signal, so a handler connected here also hears changes made
    // directly through World().
    EntityEvent& OnEntityAdded() override { return _world->OnEntityAdded(); }
    EntityEvent& OnEntityDeleted() override { return _world->OnEntityDeleted(); }
    ClearedEvent& OnEntitiesCleared() override { return _world->OnEntitiesCleared(); }

    const std::string& Name() const override { return _world->Name(); }
    void SetName(std::string name) override { _world->SetName(std::move(name)); }
    int EntityCount() const override { return _world->EntityCount(); }
    const EntitySet& Entities() const override { return _world->Entities(); }

    bool AddEntity(const EntityPtr& entity) override { return _world->AddEntity(entity); }
    bool HasEntity(const EntityPtr& entity) const override { return _world->HasEntity(entity); }
    bool DelEntity(const EntityPtr& entity) override { return _world->DelEntity(entity); }
    void ClearEntities() override { _world->ClearEntities(); }

    EntityPtr GetEntityWithTag(int tag) const override { return _world->GetEntityWithTag(tag); }
    // Not const, because asking for a tag without a list creates one; the span overload creates
    // nothing.
    const EntityList& GetEntitiesWithTag(int tag) override { return _world->GetEntitiesWithTag(tag); }
    int GetEntitiesWithTag(int tag, std::span<EntityPtr> results) const override {
        return _world->GetEntitiesWithTag(tag, results);
    }
    EntityPtr GetEntityWithValue(int valueId) const override { return _world->GetEntityWithValue(valueId); }
    const EntityList& GetEntitiesWithValue(int valueId) override { return _world->GetEntitiesWithValue(valueId); }
    int GetEntitiesWithValue(int valueId, std::span<EntityPtr> results) const override {
        return _world->GetEntitiesWithValue(valueId, results);
    }

    // A copy of this pointer keeps the world alive after the component is gone.
    const std::shared_ptr<EntityWorld>& World() const noexcept { return _world; }

    bool AutoRefresh() const noexcept { return _autoRefresh; }
    bool NameFromObject() const noexcept { return _nameFromObject; }
    // Awake alone reads this flag, so a change made after it does not rename the world.
    void SetNameFromObject(bool value) noexcept { _nameFromObject = value; }
    bool ScanEntities() const noexcept { return _scanEntities; }
    void SetScanEntities(bool value) noexcept { _scanEntities = value; }
    bool IncludeInactiveOnScan() const noexcept { return _includeInactiveOnScan; }
    // Start reads this only when scanEntities is on; Refresh includes inactive entities
    // regardless.
    void SetIncludeInactiveOnScan(bool value) noexcept { _includeInactiveOnScan = value; }

    // The editor's refresh: the object's name, then every scene entity, inactive ones included.
    void Refresh();

    static void Register(Engine::TypeBuilder<SceneEntityWorld> type) {
        // The world is not registered as a field: data brings the four settings, not members.
        type.Field("autoRefresh", &SceneEntityWorld::_autoRefresh)
            .Field("nameFromObject", &SceneEntityWorld::_nameFromObject)
            .Field("scanEntities", &SceneEntityWorld::_scanEntities)
            .Field("includeInactiveOnScan", &SceneEntityWorld::_includeInactiveOnScan);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    // Built with the component, so the forwarding methods have a world to call even before Awake.
    std::shared_ptr<EntityWorld> _world = std::make_shared<EntityWorld>();
    bool _autoRefresh = true; // for the editor only
    bool _nameFromObject = true;
    bool _scanEntities = true;
    bool _includeInactiveOnScan = true;
};

} // namespace Corvel::Entities
