#pragma once

#include <memory>

#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

// The show-or-hide step the map's presenters take on the views they reference weakly.
class WorldMapUseCases {
public:
    // Nothing when the view is gone.
    template <class V>
    static void SetShown(const std::weak_ptr<V>& view, bool shown) {
        auto alive = Modules::BaseUI::AliveOrNull(view);
        if (!alive) return;
        if (shown)
            alive->Show();
        else
            alive->Hide();
    }
};

} // namespace Game::Meta
