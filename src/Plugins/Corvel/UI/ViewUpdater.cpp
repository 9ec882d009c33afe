#include "Plugins/Corvel/UI/ViewUpdater.h"

#include <algorithm>
#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Corvel::UI {
namespace {

// The registrations and the live updater; a runtime service, so a runtime reset forgets both.
// Before each frame's updates it makes the updater again if it was destroyed while views still
// need ticking.
struct ViewUpdaterState {
    std::weak_ptr<ViewUpdater> instance;
    std::vector<ViewUpdater::UpdateData> updates;

    ViewUpdaterState() { Engine::Runtime::Hooks().OnInput.Subscribe(Engine::Action<>::Bind<&ViewUpdaterState::Revive>(this)); }
    ~ViewUpdaterState() {
        Engine::Runtime::Hooks().OnInput.Unsubscribe(Engine::Action<>::Bind<&ViewUpdaterState::Revive>(this));
    }
    ViewUpdaterState(const ViewUpdaterState&) = delete;
    ViewUpdaterState& operator=(const ViewUpdaterState&) = delete;

    void Revive() {
        if (!updates.empty()) Live();
    }

    std::shared_ptr<ViewUpdater> Live() {
        auto live = instance.lock();
        if (Engine::IsAlive(live)) return live;
        auto object = Engine::GameObject::Create(std::string(ViewUpdater::OBJECT_NAME));
        object->SetHidden(true);
        Engine::DontDestroyOnLoad(object);
        live = object->AddComponent<ViewUpdater>();
        instance = live;
        return live;
    }
};

ViewUpdaterState& State() { return *Engine::Runtime::GetService<ViewUpdaterState>(); }

} // namespace

std::int32_t ViewUpdater::UpdateData::GetHashCode() const {
    const auto hashOf = [](const void* p) { return p ? static_cast<std::int32_t>(std::hash<const void*>{}(p)) : 0; };
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hashOf(behaviour.get())) * 397u) ^ hashOf(view);
}

std::shared_ptr<ViewUpdater> ViewUpdater::instance() { return State().Live(); }

void ViewUpdater::AddBehaviour(IView& view, const std::shared_ptr<IUpdateViewBehaviour>& behaviour) {
    if (!behaviour) return;
    ViewUpdaterState& state = State();
    state.Live();
    state.updates.push_back(UpdateData{behaviour, &view});
}

void ViewUpdater::RemoveBehaviour(IView& view, const std::shared_ptr<IUpdateViewBehaviour>& behaviour) {
    if (!behaviour) return;
    auto& updates = State().updates;
    auto it = std::find(updates.begin(), updates.end(), UpdateData{behaviour, &view});
    if (it != updates.end()) updates.erase(it);
}

const std::vector<ViewUpdater::UpdateData>& ViewUpdater::Updates() { return State().updates; }

void ViewUpdater::Update() {
    ViewUpdaterState& state = State();
    if (state.instance.lock().get() != this) return; // only the one updater ticks
    const auto& updates = state.updates;
    const std::size_t n = updates.size();
    if (n == 0) return;
    // Registrations made during the walk start next frame; removed ones still run in this one.
    _updates.assign(updates.begin(), updates.end());
    const float deltaTime = Engine::Time::DeltaTime();
    for (std::size_t i = 0; i < n; ++i) _updates[i].behaviour->Update(*_updates[i].view, deltaTime);
    _updates.clear();
}

} // namespace Corvel::UI
