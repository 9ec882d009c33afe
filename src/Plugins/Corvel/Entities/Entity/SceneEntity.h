#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Internal/EntityForwarder.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Corvel::Entities {

// The scene component that owns one Entity: installs it through its pipeline when created,
// initialises and enables it when started, follows the component's enable, disable and destroy,
// and registers it with the SceneEntityUpdater (unless controlUpdates is off). Every entity
// operation forwards to the owned Entity; Enabled() and Initialized() are the entity's flags (the
// component's own flag is Component::Enabled()).
class SceneEntity : public Engine::Component, public EntityForwarder {
public:
    using InstallerList = std::vector<std::shared_ptr<SceneEntityInstallerBase>>;

    SceneEntity();

    // The owned entity; never replaced.
    // The entity's flag; the component's own is Component::Enabled().
    bool Enabled() const override { return EntityForwarder::Enabled(); }

    const std::shared_ptr<Entity>& Source() const noexcept { return _entity; }
    bool Installed() const noexcept { return _installed; }

    bool ControlUpdates() const noexcept { return _controlUpdates; }
    void SetControlUpdates(bool control) noexcept { _controlUpdates = control; }
    bool AutoRefresh() const noexcept { return _autoRefresh; }
    void SetAutoRefresh(bool refresh) noexcept { _autoRefresh = refresh; }
    const InstallerList& InstallPipeline() const noexcept { return _installPipeline; }
    void SetInstallPipeline(InstallerList pipeline) { _installPipeline = std::move(pipeline); }

    static void Register(Engine::TypeBuilder<SceneEntity> type) {
        type.Field("autoRefresh", &SceneEntity::_autoRefresh)
            .Field("controlUpdates", &SceneEntity::_controlUpdates)
            .Field("installPipeline", &SceneEntity::_installPipeline);
    }

    // Runs once: names the entity after the scene object and runs the pipeline's installers.
    void Install();
    // Install (once), then Init and Enable of the owned entity, without registering it with the
    // updater; works on an inactive object.
    void Init();

    // A new active scene object named `name` with an installed scene entity holding the given
    // members; it starts (init, enable, registration) when the engine starts it.
    static std::shared_ptr<SceneEntity> Instantiate(const std::string& name, const std::vector<int>& tags = {},
                                                    const Entity::ValueList& values = {},
                                                    const std::vector<BehaviourPtr>& behaviours = {});

    // The argument when it is a scene entity, else the scene entity owning it, else null.
    static std::shared_ptr<SceneEntity> Cast(const IEntity* entity);
    static std::shared_ptr<SceneEntity> Cast(const std::shared_ptr<IEntity>& entity) { return Cast(entity.get()); }
    // As Cast: true with the scene entity, false with null when there is none.
    static bool Cast(const std::shared_ptr<IEntity>& entity, std::shared_ptr<SceneEntity>& sceneEntity);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Entity& ForwardTarget() const override { return *_entity; }

private:
    std::shared_ptr<Entity> _entity = std::make_shared<Entity>();
    bool _installed = false;
    bool _autoRefresh = true;
    bool _controlUpdates = true;
    InstallerList _installPipeline;
};

} // namespace Corvel::Entities
