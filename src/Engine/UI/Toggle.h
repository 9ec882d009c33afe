#pragma once

#include <memory>

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off switch, optionally one of a group in which at most one is on.
class Toggle : public Selectable {
public:
    bool IsOn() const noexcept { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    std::shared_ptr<ToggleGroup> Group() const { return _group.lock(); }
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    // A press by the player: flips the toggle while it takes input (a toggle of a group that
    // does not allow switching off stays on). Returns whether it took the press.
    bool Click();

    UIEvent<bool>& OnValueChanged() noexcept { return _onValueChanged; }

    static void Register(Engine::TypeBuilder<Toggle> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool _isOn = false;
    std::weak_ptr<ToggleGroup> _group;
    UIEvent<bool> _onValueChanged;
};

} // namespace Engine::UI
