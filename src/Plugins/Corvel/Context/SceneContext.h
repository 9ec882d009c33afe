#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/IContext.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Corvel::Contexts {

// The scene component that owns one Context: installs it when created, injects its systems and
// initialises and enables it when started, and (with controlState on) follows the component's
// enable, disable and destroy and the engine's ticks. Every context operation forwards to the
// owned context; they need an installed scene context (before install they throw
// NullReferenceException), except Parent(), which answers null. Enabled() is the context's flag
// (the component's own is Component::Enabled()).
class SceneContext : public Engine::Component, public virtual IContext {
public:
    using InstallerList = std::vector<std::shared_ptr<SceneContextInstallerBase>>;

    using IContext::AddSystem;
    using IContext::DelSystem;
    using IContext::GetValue;
    using IContext::HasSystem;
    using IContext::TryGetValue;

    // Configuration.
    bool RefreshOnValidate() const noexcept { return _refreshOnValidate; }
    void SetRefreshOnValidate(bool refresh) noexcept { _refreshOnValidate = refresh; }
    bool ControlState() const noexcept { return _controlState; }
    void SetControlState(bool control) noexcept { _controlState = control; }
    bool DependencyInjection() const noexcept { return _dependencyInjection; }
    void SetDependencyInjection(bool inject) noexcept { _dependencyInjection = inject; }
    bool ListenParentUpdates() const noexcept { return _listenParentUpdates; }
    void SetListenParentUpdates(bool listen) noexcept { _listenParentUpdates = listen; }
    const std::shared_ptr<SceneContext>& InitialParent() const noexcept { return _initialParent; }
    void SetInitialParent(std::shared_ptr<SceneContext> parent) { _initialParent = std::move(parent); }
    const InstallerList& Installers() const noexcept { return _installers; }
    void SetInstallers(InstallerList installers) { _installers = std::move(installers); }

    static void Register(Engine::TypeBuilder<SceneContext> type) {
        type.Field("refreshOnValidate", &SceneContext::_refreshOnValidate)
            .Field("controlState", &SceneContext::_controlState)
            .Field("dependencyInjection", &SceneContext::_dependencyInjection)
            .Field("listenParentUpdates", &SceneContext::_listenParentUpdates)
            .Field("initialParent", &SceneContext::_initialParent)
            .Field("installers", &SceneContext::_installers);
    }

    // The owned context; null before install.
    const std::shared_ptr<Context>& OwnedContext() const noexcept { return _context; }
    bool IsInstalled() const noexcept { return _isInstalled; }

    void Install();
    // Runs once: makes the context (named after the scene object) and runs the installers.
    virtual void Install(ContextPtr parent);

    const std::string& Name() const override { return Ctx().Name(); }
    void SetName(std::string name) override { Ctx().SetName(std::move(name)); }
    ContextPtr Parent() const override { return _context ? _context->Parent() : nullptr; }
    void SetParent(ContextPtr parent) override;

    LifecycleEvent& OnInitiazized() override { return Ctx().OnInitiazized(); }
    LifecycleEvent& OnEnabled() override { return Ctx().OnEnabled(); }
    LifecycleEvent& OnDisabled() override { return Ctx().OnDisabled(); }
    LifecycleEvent& OnDisposed() override { return Ctx().OnDisposed(); }
    TickEvent& OnUpdated() override { return Ctx().OnUpdated(); }
    TickEvent& OnFixedUpdated() override { return Ctx().OnFixedUpdated(); }
    TickEvent& OnLateUpdated() override { return Ctx().OnLateUpdated(); }

    bool Initialized() const override { return Ctx().Initialized(); }
    bool Enabled() const override { return Ctx().Enabled(); }

    void Init() override { Ctx().Init(); }
    // Enable also starts ticking with the parent when listenParentUpdates is on (once, and only
    // when the context is enabled); Disable, Dispose and the engine's disable and destroy end it.
    void Enable() override;
    void Disable() override;
    void Dispose() override;

    void OnUpdate(float deltaTime) override { Ctx().OnUpdate(deltaTime); }
    void OnFixedUpdate(float deltaTime) override { Ctx().OnFixedUpdate(deltaTime); }
    void OnLateUpdate(float deltaTime) override { Ctx().OnLateUpdate(deltaTime); }

    ValueEvent& OnValueAdded() override { return Ctx().OnValueAdded(); }
    ValueEvent& OnValueDeleted() override { return Ctx().OnValueDeleted(); }
    ValueEvent& OnValueChanged() override { return Ctx().OnValueChanged(); }
    const ValueMap& Values() const override { return Ctx().Values(); }
    bool AddValue(int key, Engine::ObjectPtr value) override { return Ctx().AddValue(key, std::move(value)); }
    void SetValue(int key, Engine::ObjectPtr value) override { Ctx().SetValue(key, std::move(value)); }
    bool DelValue(int key) override { return Ctx().DelValue(key); }
    bool DelValue(int key, Engine::ObjectPtr& removed) override { return Ctx().DelValue(key, removed); }
    bool HasValue(int key) const override { return Ctx().HasValue(key); }
    Engine::ObjectPtr GetValue(int key) const override { return Ctx().GetValue(key); }
    bool TryGetValue(int id, Engine::ObjectPtr& value) const override { return Ctx().TryGetValue(id, value); }

    SystemEvent& OnSystemAdded() override { return Ctx().OnSystemAdded(); }
    SystemEvent& OnSystemRemoved() override { return Ctx().OnSystemRemoved(); }
    const SystemSet& Systems() const override { return Ctx().Systems(); }
    bool AddSystem(const SystemPtr& system) override { return Ctx().AddSystem(system); }
    bool DelSystem(const SystemPtr& system) override { return Ctx().DelSystem(system); }
    bool HasSystem(const SystemPtr& system) const override { return Ctx().HasSystem(system); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Context& Ctx() const;
    void StartListening();
    void StopListening();

    bool _refreshOnValidate = true;
    bool _controlState = true;
    bool _dependencyInjection = true;
    bool _listenParentUpdates = false;
    std::shared_ptr<SceneContext> _initialParent;
    InstallerList _installers;
    std::shared_ptr<Context> _context;
    ContextPtr _listenedParent; // the parent whose ticks drive the context, while listening
    bool _isInstalled = false;
};

} // namespace Corvel::Contexts
