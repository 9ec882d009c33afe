#pragma once

#include <optional>
#include <string_view>

#include "Engine/Tweens/Ease.h"

namespace Engine {

// The easing curves: progress t in [0, 1] to eased progress (Back and Elastic leave [0, 1] on
// the way). Every curve gives 0 at 0 and 1 at 1.
class Eases {
public:
    // Back's overshoot.
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    // Unset evaluates as the default ease; a number outside the table as Linear.
    static float Evaluate(Ease ease, float t);

    // "OutBack" -> Ease::OutBack (exact names); nullopt for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    // The name of a known ease; "" for a number outside the table.
    static std::string_view Name(Ease ease);
    // A stored number, when it names an ease.
    static std::optional<Ease> FromNumber(int number);
};

} // namespace Engine
