#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace EngineTesting {

// A component that writes "<label>.<Hook>" to a journal for every lifecycle hook, and can run an
// action inside a hook. For tests of call orders.
class Probe : public Engine::Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    int order = 0;
    std::function<void(Probe&, const std::string& hook)> onHook;

    int ExecutionOrder() const override { return order; }

    // Makes a probe, sets its fields, then attaches it (so the execution order is known at attach).
    static std::shared_ptr<Probe> Add(const std::shared_ptr<Engine::GameObject>& object, std::string label,
                                      std::vector<std::string>& journal, int order = 0, bool enabled = true) {
        auto probe = std::make_shared<Probe>();
        probe->label = std::move(label);
        probe->journal = &journal;
        probe->order = order;
        probe->SetEnabled(enabled);
        object->AddComponent(probe);
        return probe;
    }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& hook) {
        if (journal != nullptr) journal->push_back(label + "." + hook);
        if (onHook) onHook(*this, hook);
    }
};

} // namespace EngineTesting
