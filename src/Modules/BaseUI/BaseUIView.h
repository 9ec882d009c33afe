#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/IShowable.h"
#include "Modules/BaseUI/IView.h"

namespace Modules::BaseUI {

// The base of every screen, panel and widget: shown while its object is active in the
// hierarchy. Show activates the object and raises OnShow, Hide deactivates it and raises OnHide;
// subclasses change how (fades, scales, locks) through the virtual operations.
class BaseUIView : public Engine::Component, virtual public IView, virtual public IShowable {
public:
    Engine::Signal<> OnShow;
    Engine::Signal<> OnHide;

    // The wired rectangle; without one, the object's own rect transform.
    std::shared_ptr<Engine::RectTransform> RectTransform() const override;
    // Its object is active, itself and all its parents.
    virtual bool IsShow() const;
    void Show() override;
    void Hide() override;
    virtual void OnOpen();
    virtual void OnClose();

    // Show() or Hide(), through the virtual operations.
    void SetShowState(bool isShow);

    // Wiring done in code instead of the scene data.
    void SetRectTransform(const std::shared_ptr<Engine::RectTransform>& rectTransform) { _rectTransform = rectTransform; }

    static void Register(Engine::TypeBuilder<BaseUIView> type);

protected:
    void NotifyShow() { OnShow.Invoke(); }
    void NotifyHide() { OnHide.Invoke(); }

    // The view's own scene object (throws when detached).
    Engine::GameObject& ViewObject() const;

private:
    std::weak_ptr<Engine::RectTransform> _rectTransform;
};

} // namespace Modules::BaseUI
