#pragma once

#include <string>

namespace Game::Meta {

// One line of the upgrade window: a localisation key, its values now and after the upgrade.
struct RewardMetaData {
    std::string Title;
    bool IsNew = false;
    bool IsHide = false;
    std::string CurrentValueText;
    std::string NextLevelValueText;
};

} // namespace Game::Meta
