#pragma once

#include <string>

namespace Game::Meta {

// The camp tutorial's steps in order; the member count is the tutorial's step count.
enum class CampTutorialStep : int {
    StartDialog = 0,
    InfirmaryBuild = 1,
    InfirmaryBuildFinish = 2,
    InfirmaryHeal = 3,
    GoToMission = 4,
};

inline constexpr int CAMP_TUTORIAL_STEP_COUNT = 5;

// The member's name; a value without a member prints as its number.
inline std::string ToString(CampTutorialStep step) {
    switch (step) {
    case CampTutorialStep::StartDialog: return "StartDialog";
    case CampTutorialStep::InfirmaryBuild: return "InfirmaryBuild";
    case CampTutorialStep::InfirmaryBuildFinish: return "InfirmaryBuildFinish";
    case CampTutorialStep::InfirmaryHeal: return "InfirmaryHeal";
    case CampTutorialStep::GoToMission: return "GoToMission";
    }
    return std::to_string(static_cast<int>(step));
}

} // namespace Game::Meta
