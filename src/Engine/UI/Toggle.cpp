/*
 * Switches toggles and keeps each group to one that is on. A toggle is in its group's list while
 * enabled; turning it on goes through Set to NotifyOn, which turns the others off through SetIsOn.
 * Those calls re-enter Set with false, which does not call the group again.
 */
#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine::UI {

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    // The others go off before this toggle's own event, and they raise their events even when this
    // one was set without notification.
    if (on)
        if (auto group = _group.lock(); group && IsActiveAndEnabled()) group->NotifyOn(this);
    if (notify) _onValueChanged.Invoke(_isOn);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    auto group = _group.lock();
    // The press counts as taken although nothing changes.
    if (_isOn && group && !group->AllowSwitchOff()) return true;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    // Leaves the old group first, so that the toggle is not listed in two groups.
    if (auto old = _group.lock()) old->Remove(this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->Add(this);
        if (_isOn) group->NotifyOn(this);
    }
}

void Toggle::OnEnable() {
    // A toggle that is already on turns the others off as it joins, so the last one enabled wins.
    if (auto group = _group.lock()) {
        group->Add(this);
        if (_isOn) group->NotifyOn(this);
    }
}

void Toggle::OnDisable() {
    // The state and the group link stay, so enabling the toggle again rejoins the group.
    if (auto group = _group.lock()) group->Remove(this);
}

void Toggle::Register(Engine::TypeBuilder<Toggle> type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::_onValueChanged);
}

ToggleGroup::~ToggleGroup() = default;

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    // Walks a copy, since a listener may enable, disable or regroup a toggle and so change the
    // list.
    const std::vector<Toggle*> members = _toggles;
    for (Toggle* toggle : members) toggle->SetIsOn(false);
}

void ToggleGroup::Add(Toggle* toggle) {
    // OnEnable and SetGroup can both add the same toggle, so duplicates are dropped here.
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) { std::erase(_toggles, toggle); }

void ToggleGroup::NotifyOn(Toggle* toggle) {
    // Walk a copy: a listener may change the group.
    const std::vector<Toggle*> members = _toggles;
    for (Toggle* other : members)
        if (other != toggle) other->SetIsOn(false);
}

static const Engine::TypeRegistration<Toggle> s_toggle{"Engine::UI::Toggle"};
static const Engine::TypeRegistration<ToggleGroup> s_toggleGroup{"Engine::UI::ToggleGroup"};

} // namespace Engine::UI
