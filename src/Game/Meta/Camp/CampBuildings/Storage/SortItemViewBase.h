/*
 * Turns a toggle's on/off changes into a typed signal: while the view is enabled it listens to the
 * toggle, and switching on raises the configured type. Both toggle references are weak, so a
 * destroyed toggle reads as not selected.
 */
#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Toggle.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

// One sort choice of a toggle group: switched on, it raises its type.
template <class T>
class SortItemViewBase : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<T> OnSelected;

    ~SortItemViewBase() override { Unbind(); }

    bool IsSelected() const {
        auto toggle = Modules::BaseUI::AliveOrNull(_toggle);
        return toggle && toggle->IsOn();
    }
    T Type() const noexcept { return _type; }

    // While enabled, this does not move the listener; the new toggle is listened to from the next
    // OnEnable.
    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetType(T type) noexcept { _type = type; }

    static void Register(Engine::TypeBuilder<SortItemViewBase> type) {
        type.template Base<Modules::BaseUI::BaseUIView>()
            .Field("toggle", &SortItemViewBase::_toggle)
            .Field("type", &SortItemViewBase::_type);
    }

protected:
    void OnEnable() override {
        BaseUIView::OnEnable();
        if (auto toggle = Modules::BaseUI::AliveOrNull(_toggle)) {
            toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&SortItemViewBase::OnToggleChanged>(this));
            _bound = toggle;
        }
    }
    void OnDisable() override {
        Unbind();
        BaseUIView::OnDisable();
    }

private:
    void Unbind() {
        // Works on the toggle that was bound, not on _toggle, which SetToggle may have replaced
        // since. The listener holds a raw this, so the destructor comes here too.
        if (auto toggle = _bound.lock())
            toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&SortItemViewBase::OnToggleChanged>(this));
        _bound.reset();
    }
    void OnToggleChanged(bool isOn) {
        // When a group moves from one choice to another, the one going off stays silent.
        if (isOn) OnSelected.Invoke(T{_type});
    }

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    T _type{};
    std::weak_ptr<Engine::UI::Toggle> _bound;
};

} // namespace Game::Meta
