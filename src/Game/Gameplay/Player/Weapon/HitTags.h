/*
 * Gives the surface tags one spelling as compile-time constants, so a comparison names a constant
 * instead of repeating a literal.
 */
#pragma once

#include <string_view>

namespace Game::Gameplay {

// The scene-object tags of hit surfaces.
class HitTags {
public:
    // The members are static, so an instance would serve no purpose.
    HitTags() = delete;

    static constexpr std::string_view STONE = "Hit_Stone";
    static constexpr std::string_view METAL = "Hit_Metal";
    static constexpr std::string_view BLOOD = "Hit_Blood";
    static constexpr std::string_view WOOD = "Hit_Wood";
    static constexpr std::string_view DIRT = "Hit_Dirt";
    static constexpr std::string_view GLASS = "Hit_Glass";
    static constexpr std::string_view WATER = "Hit_Water";
    static constexpr std::string_view TEST = "Hit_Test";
};

} // namespace Game::Gameplay
