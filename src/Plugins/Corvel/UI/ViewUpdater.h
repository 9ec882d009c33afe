#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/UI/IUpdateViewBehaviour.h"

namespace Corvel::UI {

// Ticks the update behaviours of shown views every frame. It lives on a hidden scene object kept
// across loads, made on first use. The registrations are kept by the runtime, not by the
// component, so an updater that was destroyed is made again (on the next registration, or before
// the next frame's updates) and the views shown meanwhile go on being ticked.
class ViewUpdater : public Engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "Corvel.UI.ViewUpdater";

    struct UpdateData {
        std::shared_ptr<IUpdateViewBehaviour> behaviour;
        IView* view = nullptr;

        friend bool operator==(const UpdateData& a, const UpdateData& b) {
            return a.behaviour == b.behaviour && a.view == b.view;
        }
        std::int32_t GetHashCode() const;
    };

    // The live updater, made when there is none.
    static std::shared_ptr<ViewUpdater> instance();
    // Nothing for a missing behaviour; the same pair may be registered more than once.
    static void AddBehaviour(IView& view, const std::shared_ptr<IUpdateViewBehaviour>& behaviour);
    // Removes the first equal registration.
    static void RemoveBehaviour(IView& view, const std::shared_ptr<IUpdateViewBehaviour>& behaviour);

    // The registrations, in order.
    static const std::vector<UpdateData>& Updates();

protected:
    void Update() override;

private:
    std::vector<UpdateData> _updates; // the reused snapshot
};

} // namespace Corvel::UI
