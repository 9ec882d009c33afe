#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Plugins/Corvel/UI/IView.h"
#include "Plugins/Corvel/UI/IViewInstaller.h"

namespace Corvel::UI {

// The scene component of a view. When its configuration has been read it installs its values
// and behaviours (installers, then initialBehaviours); when created it initialises them, when
// enabled shows them (and registers update behaviours with the ViewUpdater), when disabled hides
// them, when destroyed disposes them. Lifecycle passes walk the live behaviour set, so a
// behaviour must not add or remove behaviours from inside one (that throws).
class View : public Engine::Component, public virtual IView {
public:
    using IView::AddBehaviour;
    using IView::DelBehaviour;
    using IView::GetValue;
    using IView::HasBehaviour;
    using IView::TryGetValue;
    using InstallerList = std::vector<std::shared_ptr<IViewInstaller>>;
    using BehaviourList = std::vector<std::shared_ptr<IViewBehaviour>>;

    ViewEvent& OnInitialized() override { return _onInitialized; }
    ViewEvent& OnDisposed() override { return _onDisposed; }
    ViewEvent& OnShown() override { return _onShown; }
    ViewEvent& OnHidden() override { return _onHidden; }
    ValueEvent& OnValueAdded() override { return _onValueAdded; }
    ValueEvent& OnValueDeleted() override { return _onValueDeleted; }
    ValueEvent& OnValueChanged() override { return _onValueChanged; }
    BehaviourEvent& OnBehaviourAdded() override { return _onBehaviourAdded; }
    BehaviourEvent& OnBehaviourRemoved() override { return _onBehaviourRemoved; }

    // The scene object's name.
    std::string Name() const override;
    bool Initialized() const override { return _initialized; }
    // Enabled, and the object active itself and in its hierarchy.
    bool IsVisible() const override;
    const ValueMap& Values() const override { return _values; }
    const BehaviourSet& Behaviours() const override { return _behaviours; }

    // Sets the component's enabled flag and the object's active flag.
    void SetVisible(bool visible) override;
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

    bool AddValue(int key, Engine::ObjectPtr value) override;
    void SetValue(int key, Engine::ObjectPtr value) override;
    bool DelValue(int key) override;
    bool DelValue(int key, Engine::ObjectPtr& removed) override;
    bool HasValue(int key) const override { return _values.Contains(key); }
    Engine::ObjectPtr GetValue(int key) const override;
    bool TryGetValue(int key, Engine::ObjectPtr& value) const override;

    bool AddBehaviour(const ViewBehaviourPtr& behaviour) override;
    bool DelBehaviour(const ViewBehaviourPtr& behaviour) override;
    bool HasBehaviour(const ViewBehaviourPtr& behaviour) const override { return _behaviours.Contains(behaviour); }

    // Configuration, as data holds it.
    const InstallerList& Installers() const noexcept { return _installers; }
    void SetInstallers(InstallerList installers) { _installers = std::move(installers); }
    const BehaviourList& InitialBehaviours() const noexcept { return _initialBehaviours; }
    void SetInitialBehaviours(BehaviourList behaviours) { _initialBehaviours = std::move(behaviours); }
    Engine::UI::UIEvent<>& InitEvent() noexcept { return _initEvent; }
    Engine::UI::UIEvent<>& ShowEvent() noexcept { return _showEvent; }
    Engine::UI::UIEvent<>& HideEvent() noexcept { return _hideEvent; }
    Engine::UI::UIEvent<>& DisposeEvent() noexcept { return _disposeEvent; }

    // The configuration-loaded step: empty values and behaviours, then the installers in order,
    // then the initial behaviours; missing entries are skipped. Data loading calls it; a view made
    // in code calls it after setting its configuration, before the view is created.
    void Load();
    void OnAfterDeserialize() { Load(); }

    static void Register(Engine::TypeBuilder<View> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Call>
    void ForEachBehaviour(Call&& call);

    InstallerList _installers;
    BehaviourList _initialBehaviours;
    Engine::UI::UIEvent<> _initEvent;
    Engine::UI::UIEvent<> _showEvent;
    Engine::UI::UIEvent<> _hideEvent;
    Engine::UI::UIEvent<> _disposeEvent;

    ViewEvent _onInitialized;
    ViewEvent _onDisposed;
    ViewEvent _onShown;
    ViewEvent _onHidden;
    bool _initialized = false;

    ValueEvent _onValueAdded;
    ValueEvent _onValueDeleted;
    ValueEvent _onValueChanged;
    ValueMap _values;

    BehaviourEvent _onBehaviourAdded;
    BehaviourEvent _onBehaviourRemoved;
    BehaviourSet _behaviours;
};

} // namespace Corvel::UI
