/*
 * Keeps a view's values and behaviours and turns the component's lifecycle calls into calls on
 * those behaviours. Load fills both containers before Awake; each later lifecycle step walks the
 * behaviours, finds their roles by cast, then fires the configured event and after it the code
 * event. A behaviour added or removed in between gets the role calls it needs on the spot.
 */
#include "Plugins/Corvel/UI/View.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/UI/IDisposeViewBehaviour.h"
#include "Plugins/Corvel/UI/IHideViewBehaviour.h"
#include "Plugins/Corvel/UI/IInitViewBehaviour.h"
#include "Plugins/Corvel/UI/IShowViewBehaviour.h"
#include "Plugins/Corvel/UI/IUpdateViewBehaviour.h"
#include "Plugins/Corvel/UI/ViewUpdater.h"

namespace Corvel::UI {

// A behaviour may have several roles or none. Null means it lacks this one, and callers then skip
// the step.
template <class Role>
static std::shared_ptr<Role> As(const ViewBehaviourPtr& behaviour) {
    return std::dynamic_pointer_cast<Role>(behaviour);
}

std::string View::Name() const {
    auto object = GameObject();
    return object ? object->Name() : std::string();
}

bool View::IsVisible() const {
    auto object = GameObject();
    return Enabled() && object && object->ActiveSelf() && object->ActiveInHierarchy();
}

void View::SetVisible(bool visible) {
    SetEnabled(visible);
    if (auto object = GameObject()) object->SetActive(visible);
}

// Values

bool View::AddValue(int key, Engine::ObjectPtr value) {
    if (!_values.TryAdd(key, value)) return false;
    _onValueAdded.Invoke(key, value);
    return true;
}

void View::SetValue(int key, Engine::ObjectPtr value) {
    // The changed event fires whether or not the key was there before, and the added event does
    // not fire here.
    _values.Set(key, value);
    _onValueChanged.Invoke(key, value);
}

bool View::DelValue(int key) {
    Engine::ObjectPtr removed;
    return DelValue(key, removed);
}

bool View::DelValue(int key, Engine::ObjectPtr& removed) {
    if (!_values.Remove(key, &removed)) return false;
    _onValueDeleted.Invoke(key, removed);
    return true;
}

Engine::ObjectPtr View::GetValue(int key) const {
    const Engine::ObjectPtr* value = _values.Find(key);
    return value ? *value : nullptr;
}

bool View::TryGetValue(int key, Engine::ObjectPtr& value) const {
    const Engine::ObjectPtr* stored = _values.Find(key);
    // A miss overwrites the caller's variable with null. The returned flag tells a missing key
    // from one stored with null, which GetValue cannot do.
    value = stored ? *stored : nullptr;
    return stored != nullptr;
}

// Behaviours

bool View::AddBehaviour(const ViewBehaviourPtr& behaviour) {
    if (!behaviour || !_behaviours.Add(behaviour)) return false;
    // Before Awake the behaviour is only stored, and the Awake and OnEnable passes reach it later.
    // After that it has missed those passes, so it is caught up here in the same order.
    if (_initialized) {
        if (auto init = As<IInitViewBehaviour>(behaviour)) init->Init(*this);
        if (IsVisible()) {
            if (auto show = As<IShowViewBehaviour>(behaviour)) show->Show(*this);
            if (auto update = As<IUpdateViewBehaviour>(behaviour)) ViewUpdater::AddBehaviour(*this, update);
        }
    }
    _onBehaviourAdded.Invoke(behaviour);
    return true;
}

bool View::DelBehaviour(const ViewBehaviourPtr& behaviour) {
    if (!behaviour || !_behaviours.Remove(behaviour)) return false;
    // Mirrors AddBehaviour backwards: ticking stops before Hide, and Hide comes before Dispose.
    if (IsVisible()) {
        if (auto update = As<IUpdateViewBehaviour>(behaviour)) ViewUpdater::RemoveBehaviour(*this, update);
        if (auto hide = As<IHideViewBehaviour>(behaviour)) hide->Hide(*this);
    }
    if (_initialized)
        if (auto dispose = As<IDisposeViewBehaviour>(behaviour)) dispose->Dispose(*this);
    _onBehaviourRemoved.Invoke(behaviour);
    return true;
}

// Lifecycle

template <class Call>
void View::ForEachBehaviour(Call&& call) {
    const auto version = _behaviours.Version();
    for (std::size_t slot = 0; slot < _behaviours.SlotCount(); ++slot) {
        const ViewBehaviourPtr* behaviour = _behaviours.SlotAt(slot);
        if (!behaviour) continue;
        call(*behaviour);
        // Checking after the call catches a change made by the last behaviour too. The throw ends
        // the pass, so later behaviours and the events after it are not reached.
        _behaviours.CheckVersion(version);
    }
}

void View::Load() {
    // Starting from empty containers lets a repeated Load replace the contents instead of adding
    // to them; no removal events fire for what is dropped.
    _values = ValueMap();
    _behaviours = BehaviourSet();
    for (const auto& installer : _installers)
        if (installer) installer->Install(*this);
    for (const auto& behaviour : _initialBehaviours)
        if (behaviour) AddBehaviour(behaviour);
}

void View::Awake() {
    // Set before the pass, so behaviours already see Initialized() as true inside Init.
    _initialized = true;
    ForEachBehaviour([this](const ViewBehaviourPtr& b) {
        if (auto init = As<IInitViewBehaviour>(b)) init->Init(*this);
    });
    _initEvent.Invoke();
    _onInitialized.Invoke(*this);
}

void View::OnEnable() {
    ForEachBehaviour([this](const ViewBehaviourPtr& b) {
        if (auto show = As<IShowViewBehaviour>(b)) show->Show(*this);
        if (auto update = As<IUpdateViewBehaviour>(b)) ViewUpdater::AddBehaviour(*this, update);
    });
    _showEvent.Invoke();
    _onShown.Invoke(*this);
}

void View::OnDisable() {
    ForEachBehaviour([this](const ViewBehaviourPtr& b) {
        // The updater keeps a raw pointer to the view, so the registration has to go while the
        // view still exists.
        if (auto update = As<IUpdateViewBehaviour>(b)) ViewUpdater::RemoveBehaviour(*this, update);
        if (auto hide = As<IHideViewBehaviour>(b)) hide->Hide(*this);
    });
    _hideEvent.Invoke();
    _onHidden.Invoke(*this);
}

void View::OnDestroy() {
    // Cleared first, so a dispose event handler that calls DelBehaviour does not dispose the
    // behaviour a second time.
    _initialized = false;
    ForEachBehaviour([this](const ViewBehaviourPtr& b) {
        if (auto dispose = As<IDisposeViewBehaviour>(b)) dispose->Dispose(*this);
    });
    _disposeEvent.Invoke();
    _onDisposed.Invoke(*this);
}

void View::Register(Engine::TypeBuilder<View> type) {
    // Only configuration is registered. Values, live behaviours and code events are runtime state.
    type.Field("installers", &View::_installers)
        .Field("initialBehaviours", &View::_initialBehaviours)
        .Field("initEvent", &View::_initEvent)
        .Field("showEvent", &View::_showEvent)
        .Field("hideEvent", &View::_hideEvent)
        .Field("disposeEvent", &View::_disposeEvent);
}

} // namespace Corvel::UI
