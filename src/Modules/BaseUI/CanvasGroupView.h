#pragma once

#include <memory>

#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ICanvasGroupView.h"

namespace Modules::BaseUI {

// A plain view that exposes the canvas group the show and hide tweens fade.
class CanvasGroupView : public BaseUIView, virtual public ICanvasGroupView {
public:
    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup() const override;
    void SetCanvasGroup(const std::shared_ptr<Engine::UI::CanvasGroup>& group) { _canvasGroup = group; }

    static void Register(Engine::TypeBuilder<CanvasGroupView> type);

private:
    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
};

} // namespace Modules::BaseUI
