#pragma once

#include <string_view>

namespace Game::Meta {

// The camp buildings a quest can wait for; the registry keys them by the member's name.
enum class CampBuildingType {
    Storage = 0,
    Infirmary = 1,
    Armory = 2,
    AssemblyStation = 3,
    Pickup = 4,
};

// The member's name, or empty for a value outside the list.
constexpr std::string_view CampBuildingTypeName(CampBuildingType type) {
    switch (type) {
    case CampBuildingType::Storage: return "Storage";
    case CampBuildingType::Infirmary: return "Infirmary";
    case CampBuildingType::Armory: return "Armory";
    case CampBuildingType::AssemblyStation: return "AssemblyStation";
    case CampBuildingType::Pickup: return "Pickup";
    }
    return {};
}

} // namespace Game::Meta
