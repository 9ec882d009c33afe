#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::UI {

class Toggle;

// Keeps at most one of its active toggles on; with AllowSwitchOff() false, pressing the toggle
// that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const noexcept { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) noexcept { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // Turns every toggle of the group off (notifying each that changes).
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const noexcept { return _toggles; }

    static void Register(Engine::TypeBuilder<ToggleGroup> type) {
        type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
    }

    ~ToggleGroup() override;

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // A member was turned on: the others go off.
    void NotifyOn(Toggle* toggle);

    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles; // active and enabled members, not owned
};

} // namespace Engine::UI
