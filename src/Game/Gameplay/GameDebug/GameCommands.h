/*
 * Gathers the console's command words and the handlers that carry them out in one class that is
 * never instantiated. The words come first and the handlers follow in the same order, so the first
 * word belongs with the first handler and the last with the last. Nothing in the class joins a
 * word to its handler; that pairing has to be made where the commands are registered. The handlers
 * share one signature, take the typed arguments by const reference and return nothing, so a caller
 * gets no success value back.
 */
#pragma once

#include "Game/Gameplay/GameDebug/CommandRegistry.h"

namespace Game::Gameplay::GameDebug {

// The game's console commands. Each looks its services up in the current scene's, the camp's or
// the app's context at the call, answers on the live console and, when a service, the player or
// a configuration it needs is missing, says so in one line that starts with its word. A build
// without the console option has none of them.
class GameCommands {
public:
    // Deleted because every member is static: an attempt to create an object fails at compile
    // time.
    GameCommands() = delete;

    // These are the exact texts of the commands, so changing one changes what has to be typed.
    // They are pointers to characters: compare them by content, since == would compare addresses.
    // The compiler doesn't notice two constants with the same text.
    static constexpr const char* COMMAND_START_FROM_SUB_QUEST = "start_from_sub_quest";
    static constexpr const char* COMMAND_START_FROM_LOCATION_QUEST = "start_from_location_quest";
    static constexpr const char* COMMAND_CAMP_GIVE_ITEM = "camp_give_item";
    static constexpr const char* COMMAND_PLAYER_GIVE_ITEM = "player_give_item";
    static constexpr const char* COMMAND_SET_INVENTORY_SIZE = "set_inventory_size";
    static constexpr const char* COMMAND_INFINITE_HP = "infinite_hp";
    static constexpr const char* COMMAND_NO_INFINITE_HP = "no_infinite_hp";
    static constexpr const char* COMMAND_RESTORE_HP = "restore_hp";
    static constexpr const char* COMMAND_INFINITE_AMMO = "infinite_ammo";
    static constexpr const char* COMMAND_NO_INFINITE_AMMO = "no_infinite_ammo";
    static constexpr const char* COMMAND_SET_PLAYER_RUN_SPEED = "set_player_run_speed";
    static constexpr const char* COMMAND_SET_PLAYER_SPEED = "set_player_speed";
    static constexpr const char* COMMAND_SET_FPS = "set_fps";
    // The building is part of the word, so another building takes a new constant and a new
    // handler, not a new argument value.
    static constexpr const char* COMMAND_UPGRADE_BUILDING_STORAGE = "upgrade_building_storage";
    static constexpr const char* COMMAND_UPGRADE_BUILDING_ARMORY = "upgrade_building_armory";
    static constexpr const char* COMMAND_UPGRADE_BUILDING_INFIRMARY = "upgrade_building_infirmary";
    static constexpr const char* COMMAND_UPGRADE_BUILDING_WORKSHOP = "upgrade_building_workshop";
    static constexpr const char* COMMAND_UPGRADE_BUILDING_CAR = "upgrade_building_car";
    static constexpr const char* COMMAND_INFINITY_RESOURCES = "infinity_resources";
    static constexpr const char* COMMAND_INFINITY_ITEMS = "infinity_items";
    static constexpr const char* COMMAND_HERO_OPEN = "hero_open";
    static constexpr const char* COMMAND_HERO_UPGRADE_LEVEL = "hero_upgrade_level";
    static constexpr const char* COMMAND_HERO_UPGRADE_RANK = "hero_upgrade_rank";
    static constexpr const char* COMMAND_ADD_HERO_TO_SQUAD = "add_hero_to_squad";
    static constexpr const char* COMMAND_UNLOCK_WORLD_MAP_POINT = "unlock_world_map_point";
    static constexpr const char* COMMAND_ADD_HARD_CURRENCY = "add_hard_currency";
    static constexpr const char* COMMAND_SET_HARD_CURRENCY = "set_hard_currency";
    static constexpr const char* COMMAND_LOAD_SCENE = "load_scene";
    static constexpr const char* COMMAND_TOGGLE_GOD_MODE = "toggle_god_mode";
    static constexpr const char* COMMAND_COMPLETE_MISSION = "complete_mission";

    // Being static with one shared signature, these fit a plain function pointer and need no
    // object. For the same reason, a handler paired with the wrong word still compiles.
    static void StartFromSubQuest(const CommandArgs& args);
    static void StartFromLocationQuest(const CommandArgs& args);
    static void CampGiveItem(const CommandArgs& args);
    static void PlayerGiveItem(const CommandArgs& args);
    static void SetInventorySize(const CommandArgs& args);
    static void InfiniteHp(const CommandArgs& args);
    static void NoInfiniteHp(const CommandArgs& args);
    static void RestoreHp(const CommandArgs& args);
    static void InfiniteAmmo(const CommandArgs& args);
    // Stands in the place of no_infinite_ammo; the method name differs from the word, so a search
    // for one won't find the other.
    static void NonInfiniteAmmo(const CommandArgs& args);
    static void SetPlayerRunSpeed(const CommandArgs& args);
    // Counterpart of set_player_speed by position, next to the separate run speed command.
    static void SetPlayerMaxSpeed(const CommandArgs& args);
    static void SetFps(const CommandArgs& args);
    static void UpgradeBuildingStorage(const CommandArgs& args);
    static void UpgradeBuildingArmory(const CommandArgs& args);
    static void UpgradeBuildingInfirmary(const CommandArgs& args);
    static void UpgradeBuildingWorkshop(const CommandArgs& args);
    static void UpgradeBuildingCar(const CommandArgs& args);
    // Counterpart of infinity_resources, whose text lacks the "add" of the method name.
    static void AddInfinityResources(const CommandArgs& args);
    static void AddInfinityItems(const CommandArgs& args);
    static void OpenHero(const CommandArgs& args);
    static void HeroUpgradeLevel(const CommandArgs& args);
    static void HeroUpgradeRank(const CommandArgs& args);
    static void AddHeroToSquad(const CommandArgs& args);
    static void UnlockWorldMapPoint(const CommandArgs& args);
    static void AddHardCurrency(const CommandArgs& args);
    static void SetHardCurrency(const CommandArgs& args);
    static void LoadScene(const CommandArgs& args);
    // God mode has this single command, where infinite HP and infinite ammo each have a pair.
    static void ToggleGodMode(const CommandArgs& args);
    static void CompleteMission(const CommandArgs& args);
};

} // namespace Game::Gameplay::GameDebug
