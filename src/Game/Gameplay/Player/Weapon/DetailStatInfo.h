#pragma once

#include <string>

namespace Game::Gameplay {

// One stat of a detail at a level, as the screens read it out.
struct DetailStatInfo {
    std::string NameLocalizeKey;
    float Value = 0.0f;
    bool Hide = false;
    bool HavePrefix = false;
    std::string Postfix;
    bool IsPercentageValue = false;
    bool IsNegativeProgression = false;
    std::string Description;
};

} // namespace Game::Gameplay
