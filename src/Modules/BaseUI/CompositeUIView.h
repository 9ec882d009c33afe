#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI {

// Shows and hides a set of plain objects. Its own object, the hooks and the events are left
// alone, so IsShow reports its own object.
class CompositeUIView : public BaseUIView {
public:
    void Show() override;
    void Hide() override;

    void SetViews(std::vector<std::weak_ptr<Engine::GameObject>> views) { _views = std::move(views); }

    static void Register(Engine::TypeBuilder<CompositeUIView> type);

private:
    std::vector<std::weak_ptr<Engine::GameObject>> _views;
};

} // namespace Modules::BaseUI
