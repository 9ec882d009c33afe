/*
 * Implements the console's commands that change the running game: quests, items, health, ammo,
 * speeds, buildings, heroes, money and scenes. A command first checks its arguments, then looks up
 * what it needs through a chain of small helpers, and changes the game only after these lookups
 * succeed. The helper that finds something missing prints the line itself and returns null, so
 * callers just return and the tester sees one reason. The command word is passed down the chain to
 * prefix that line. The static ConsoleCommand objects tie the words to the handlers at the bottom.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include "Game/Gameplay/GameDebug/GameCommands.h"

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/CampBuildingConfigService.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/GameDebug/CommandArguments.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Game/Gameplay/Player/Movement/RunBehaviour.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

namespace Game::Gameplay::GameDebug {
namespace {

using Corvel::Contexts::IContext;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;
template <class T>
using Variable = Corvel::Elements::IReactiveVariable<T>;

// Without a live console the line is dropped, but the command still does its work, so handlers
// never need to check for a console.
void Say(const std::string& line) {
    if (auto console = DebugConsole::Instance()) console->Log(line);
}

// The one line of a command that lacks something it needs.
void Missing(std::string_view word, std::string_view what) { Say(fmt::format("[{0}] Не найдено: {1}", word, what)); }

// The three context helpers differ in where a command can work: in a game scene, in the camp, or
// anywhere the application context exists. Each reads the instance anew, so nothing is kept across
// a scene change.
std::shared_ptr<IContext> SceneContext(std::string_view word) {
    std::shared_ptr<IContext> context = Core::Player::GameContext::Instance();
    if (!context) Missing(word, "контекст игровой сцены");
    return context;
}

std::shared_ptr<IContext> CampContext(std::string_view word) {
    std::shared_ptr<IContext> context = Meta::CampContext::Instance();
    if (!context) Missing(word, "контекст лагеря (команда работает в лагере)");
    return context;
}

std::shared_ptr<IContext> AppContext(std::string_view word) {
    std::shared_ptr<IContext> context = App::AppContext::Instance();
    if (!context) Missing(word, "контекст приложения");
    return context;
}

// The value under the key of the context (or its parents); one line when there is none. A
// missing context has said so already.
template <class T>
std::shared_ptr<T> Resolve(std::string_view word, const std::shared_ptr<IContext>& context, int key, std::string_view what) {
    // Staying quiet here keeps the answer to one line, since the helper that returned the null
    // context has printed its own.
    if (!context) return nullptr;
    std::shared_ptr<T> value;
    // A lookup that succeeds but yields a null pointer counts as not found too, so a non-null
    // context always ends in a value or a message.
    if (!Corvel::Contexts::ResolveCases::TryResolveValue<T>(*context, key, value) || !value) Missing(word, what);
    return value;
}

template <class T>
std::shared_ptr<T> FromScene(std::string_view word, int key, std::string_view what) {
    return Resolve<T>(word, SceneContext(word), key, what);
}

template <class T>
std::shared_ptr<T> FromCamp(std::string_view word, int key, std::string_view what) {
    return Resolve<T>(word, CampContext(word), key, what);
}

// The context holds a variable, not the player itself, so there are two ways to fail: no variable,
// or a variable that is empty at the moment. Both are reported as a missing player. The entity is
// read at the time of the command and should not be stored.
std::shared_ptr<IEntity> Player(std::string_view word) {
    auto variable = FromScene<Variable<std::shared_ptr<IEntity>>>(word, Corvel::Contexts::GameContextAPI::Player, "игрок");
    if (!variable) return nullptr;
    std::shared_ptr<IEntity> player = variable->Value();
    if (!player) Missing(word, "игрок");
    return player;
}

// A value of the entity; one line when it has none.
template <class T>
std::shared_ptr<T> EntityValue(std::string_view word, const IEntity& entity, int key, std::string_view what) {
    std::shared_ptr<T> value;
    // Same rule as Resolve, but for a value on an entity: a null value is reported like an absent
    // one.
    if (!entity.TryGetValue<T>(key, value) || !value) Missing(word, what);
    return value;
}

// Hands back the variable itself rather than its current value, so that the caller can write to
// it.
std::shared_ptr<Variable<bool>> PlayerFlag(std::string_view word, int key, std::string_view what) {
    auto player = Player(word);
    return player ? EntityValue<Variable<bool>>(word, *player, key, what) : nullptr;
}

// Walks from the player to the weapon variable, to the weapon in it, and then to that weapon's
// flag. The flag belongs to the weapon entity and not to the player, so the command affects the
// weapon held when it is run.
std::shared_ptr<Variable<bool>> WeaponInfinityAmmo(std::string_view word) {
    auto player = Player(word);
    if (!player) return nullptr;
    auto weaponVariable = EntityValue<Variable<std::shared_ptr<IEntity>>>(word, *player, WeaponAPI::Weapon, "оружие игрока");
    if (!weaponVariable) return nullptr;
    std::shared_ptr<IEntity> weapon = weaponVariable->Value();
    // The variable can exist while no weapon is in it, which is a separate case from a player
    // without the variable.
    if (!weapon) {
        Missing(word, "оружие игрока");
        return nullptr;
    }
    return EntityValue<Variable<bool>>(word, *weapon, WeaponAPI::IsInfinityAmmo, "бесконечные патроны оружия (IsInfinityAmmo)");
}

// The configs come from the scene context, even for commands whose result goes into the camp.
std::shared_ptr<Gameplay::GameConfigService> Configs(std::string_view word) {
    return FromScene<Gameplay::GameConfigService>(word, Corvel::Contexts::GameContextAPI::GameConfigService, "GameConfigService");
}

std::shared_ptr<Meta::ItemConfigService> ItemConfigs(std::string_view word) {
    auto configs = Configs(word);
    if (!configs) return nullptr;
    // After the message the null member is returned as it is, so callers check the result in the
    // same way as for the other helpers.
    if (!configs->ItemConfigService) Missing(word, "GameConfigService.ItemConfigService");
    return configs->ItemConfigService;
}

std::shared_ptr<Meta::Inventory> CampStorage(std::string_view word) {
    return FromCamp<Meta::Inventory>(word, Corvel::Contexts::CampContextAPI::Storage, "хранилище лагеря");
}

// The key belongs to the heroes' API but is looked up from the scene context, as the quest
// manager's key is in StartFromQuest. It is found there or in one of the context's parents.
std::shared_ptr<Meta::HeroUpgrades::HeroUpgradesController> HeroUpgrades(std::string_view word) {
    return FromScene<Meta::HeroUpgrades::HeroUpgradesController>(word, Corvel::Contexts::HeroesContextAPI::HeroUpgradesController,
                                                                 "HeroUpgradesController");
}

// The upgrades controller when the hero has a record; one line otherwise.
std::shared_ptr<Meta::HeroUpgrades::HeroUpgradesController> HeroUpgradesOf(std::string_view word, const std::string& heroId) {
    auto controller = HeroUpgrades(word);
    if (!controller) return nullptr;
    auto heroes = controller->HeroesController();
    std::shared_ptr<Gameplay::HeroData> heroData;
    // The record is checked here so that the hero commands never pass an unknown id on to the
    // controller. An absent heroes controller gives the same message as an absent record.
    if (!heroes || !heroes->TryGetHeroData(heroId, heroData) || !heroData) {
        Missing(word, "данные героя " + heroId);
        return nullptr;
    }
    return controller;
}

// A jump of the quest line to a sub-quest or location quest that the manager knows.
template <class Quest>
void StartFromQuest(const CommandArgs& args, std::string_view word, std::string_view kind, std::string_view idName,
                    bool (Meta::GlobalQuestManager::*tryGet)(const std::string&, std::shared_ptr<Quest>&) const,
                    void (Meta::GlobalQuestManager::*start)(const std::string&)) {
    // The arguments are checked before any lookup, so the usage line appears even where there is
    // no scene context.
    if (args.empty()) {
        Say(fmt::format("Использование: {0} {1}", word, idName));
        return;
    }
    auto manager = FromScene<Meta::GlobalQuestManager>(word, Corvel::Contexts::QuestsContextAPI::GlobalQuestManager, "GlobalQuestManager");
    if (!manager) return;
    const std::string& id = args[0];
    std::shared_ptr<Quest> quest;
    // The two member pointers let one body serve both quest kinds. An id the manager does not know
    // ends here, before the start call, and leaves the quest line as it was.
    if (!((*manager).*tryGet)(id, quest)) {
        Say(fmt::format("[{0}] {1} с ID {2} не найден", word, kind, id));
        return;
    }
    ((*manager).*start)(id);
    Say(fmt::format("[{0}] Запуск {1} с ID: {2}", word, kind, id));
}

// A count or size argument: a whole number above 0.
bool TryParsePositive(std::string_view text, int& value) { return CommandArguments::TryParseInt(text, value) && value > 0; }

// Shared by the camp and player variants, which differ only in the target inventory. For
// "player_give_item sword_001 5", args[0] is "sword_001" and args[1] is "5"; words after the
// second are ignored. A count of "0" or "abc" is answered with the example line.
void GiveItemInto(const CommandArgs& args, std::string_view word, bool toCamp) {
    if (args.size() < 2) {
        Say(fmt::format("Использование: {0} <item_id> <count>", word));
        return;
    }
    int count = 0;
    if (!TryParsePositive(args[1], count)) {
        Say(fmt::format("Количество должно быть положительным числом. Пример: {0} sword_001 5", word));
        return;
    }
    // The item is looked up through the scene's configs in both variants, so camp_give_item needs
    // the scene context as well as the camp.
    auto items = ItemConfigs(word);
    if (!items) return;
    const std::string& itemId = args[0];
    auto config = items->GetItem(itemId);
    // A config can exist without an item in it; both cases read as an unknown item, and the
    // dereference below relies on this check.
    if (!config || !config->Item()) {
        Missing(word, "предмет " + itemId);
        return;
    }
    auto inventory = toCamp ? CampStorage(word)
                            : FromScene<Meta::Inventory>(word, Corvel::Contexts::GameContextAPI::Inventory, "инвентарь игрока");
    if (!inventory) return;
    // The inventory gets a clone, so the item inside the shared config is not the one handed out.
    inventory->AddItems(config->Item()->Clone(), count);
    Say(fmt::format("[{0}] Выдано {1} шт. предмета {2}", word, count, itemId));
}

// Writes the same flag that restore_hp clears, so whichever command runs last decides whether the
// player can be hurt.
void SetInfiniteHp(std::string_view word, bool on) {
    auto flag = PlayerFlag(word, LifeAPI::IsInverulable, "неуязвимость игрока (IsInverulable)");
    if (!flag) return;
    flag->SetValue(on);
    Say(fmt::format("[{0}] Бесконечное здоровье {1}!", word, on ? "активировано" : "деактивировано"));
}

void SetInfiniteAmmo(std::string_view word, bool on) {
    // Without a player, a weapon or the flag, the helper has already explained why, and nothing is
    // changed.
    auto flag = WeaponInfinityAmmo(word);
    if (!flag) return;
    flag->SetValue(on);
    Say(fmt::format("[{0}] Бесконечные патроны {1}!", word, on ? "активированы" : "деактивированы"));
}

// The first building of that place in the camp's list, confirmed one level up; silent on success.
void UpgradeBuilding(std::string_view word, Meta::CampPlaceType placeType) {
    // The camp context is fetched once and used for both lookups. If it is null, both Resolve
    // calls stay quiet and only the line from CampContext appears.
    auto camp = CampContext(word);
    auto service = Resolve<Meta::CampBuildingService>(word, camp, Corvel::Contexts::CampContextAPI::CampBuildingService, "CampBuildingService");
    if (!service) return;
    auto controller = Resolve<Meta::BuildingUpgradeController>(word, camp, Corvel::Contexts::CampContextAPI::BuildingUpgradeController,
                                                               "BuildingUpgradeController");
    if (!controller) return;
    std::shared_ptr<Meta::CampBuilding> building;
    // The list may hold null entries, which are skipped. If several buildings share a place type,
    // only the first one is upgraded.
    for (const auto& candidate : service->CampBuildings())
        if (candidate && candidate->PlaceType() == placeType) {
            building = candidate;
            break;
        }
    if (!building) {
        Say(fmt::format("[{0}] В лагере нет здания этого типа", word));
        return;
    }
    // A refusal by the controller is answered as "already at the maximum level"; the building's
    // level is not inspected here.
    if (!controller->Upgrade(*building)) Say(fmt::format("[{0}] Здание уже на максимальном уровне", word));
}

void AddToStorage(std::string_view word, const std::vector<Meta::InventoryItemConfigPtr>& configs, int count) {
    auto storage = CampStorage(word);
    if (!storage) return;
    // Entries that are null or have no item are passed over without a message, and the closing
    // line is printed even if that leaves nothing to add.
    for (const auto& config : configs)
        if (config && config->Item()) storage->AddItems(*config, count);
    Say(fmt::format("Use command: {0}", word));
}

void SetMoney(const CommandArgs& args, std::string_view word, bool add) {
    // The sign is not checked here, so a negative amount that parses is passed on: with add it
    // lowers the balance.
    int amount = 0;
    if (args.empty() || !CommandArguments::TryParseInt(args[0], amount)) {
        Say(fmt::format("Использование: {0} <кол-во>", word));
        return;
    }
    if (add) {
        // The sum is formed in 64 bits because adding two ints could overflow before it could be
        // checked. With a balance of 2147483000, adding 1000 gives 2147484000, above the int limit
        // of 2147483647, so the command refuses and the balance stays put.
        const long long sum = static_cast<long long>(Shop::ShopManager::HardCurrency().Value()) + amount;
        if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
            Say(fmt::format("[{0}] Сумма не помещается в счёт: {1}", word, sum));
            return;
        }
        Shop::ShopManager::AddMoney(amount);
        Say(fmt::format("[{0}] Добавлено: {1} хард валюты", word, amount));
    } else {
        // No range check is needed in this branch: the parsed amount is already an int and
        // replaces the balance instead of being added to it.
        Shop::ShopManager::SetMoney(amount);
        Say(fmt::format("[{0}] Установлено: {1} хард валюты", word, amount));
    }
}

// Declared here, all of them, in the order of the console's commands list.
using GC = GameCommands;
// Each object pairs the typed word and its help text with a handler, and also carries the
// handler's class and method names as text. Objects at namespace scope in one source file are
// initialised from top to bottom, so moving a declaration moves its command in the list. When a
// handler is renamed, its name string has to be changed by hand.
const ConsoleCommand s_startFromSubQuest{{GC::COMMAND_START_FROM_SUB_QUEST, "Начать прохождение с SubQuest по ID"}, "GameCommands",
                                         "StartFromSubQuest", &GC::StartFromSubQuest};
const ConsoleCommand s_startFromLocationQuest{{GC::COMMAND_START_FROM_LOCATION_QUEST, "Начать прохождение с LocationQuest по ID"},
                                              "GameCommands", "StartFromLocationQuest", &GC::StartFromLocationQuest};
const ConsoleCommand s_campGiveItem{{GC::COMMAND_CAMP_GIVE_ITEM, ""}, "GameCommands", "CampGiveItem", &GC::CampGiveItem};
const ConsoleCommand s_playerGiveItem{{GC::COMMAND_PLAYER_GIVE_ITEM, "Выдать предмет игроку по ID и количеству"}, "GameCommands",
                                      "PlayerGiveItem", &GC::PlayerGiveItem};
const ConsoleCommand s_setInventorySize{{GC::COMMAND_SET_INVENTORY_SIZE, "Установить новый максимальный размер инвентаря"},
                                        "GameCommands", "SetInventorySize", &GC::SetInventorySize};
const ConsoleCommand s_infiniteHp{{GC::COMMAND_INFINITE_HP, "Включить бесконечное здоровье"}, "GameCommands", "InfiniteHp", &GC::InfiniteHp};
const ConsoleCommand s_noInfiniteHp{{GC::COMMAND_NO_INFINITE_HP, "Выключить бесконечное здоровье"}, "GameCommands", "NoInfiniteHp",
                                    &GC::NoInfiniteHp};
const ConsoleCommand s_restoreHp{{GC::COMMAND_RESTORE_HP, "Восстановить здоровье до максимума"}, "GameCommands", "RestoreHp", &GC::RestoreHp};
const ConsoleCommand s_infiniteAmmo{{GC::COMMAND_INFINITE_AMMO, "Включить бесконечные патроны"}, "GameCommands", "InfiniteAmmo",
                                    &GC::InfiniteAmmo};
const ConsoleCommand s_noInfiniteAmmo{{GC::COMMAND_NO_INFINITE_AMMO, "Выключить бесконечные патроны"}, "GameCommands", "NonInfiniteAmmo",
                                      &GC::NonInfiniteAmmo};
const ConsoleCommand s_setPlayerRunSpeed{{GC::COMMAND_SET_PLAYER_RUN_SPEED, "Установить скорость бега игрока"}, "GameCommands",
                                         "SetPlayerRunSpeed", &GC::SetPlayerRunSpeed};
// The word speaks of speed while the handler is SetPlayerMaxSpeed: the command changes the base
// walking limit, not the current velocity.
const ConsoleCommand s_setPlayerSpeed{{GC::COMMAND_SET_PLAYER_SPEED, "Установить скорость ходьбы игрока"}, "GameCommands",
                                      "SetPlayerMaxSpeed", &GC::SetPlayerMaxSpeed};
const ConsoleCommand s_setFps{{GC::COMMAND_SET_FPS, "Установить целевой FPS в игре"}, "GameCommands", "SetFps", &GC::SetFps};
const ConsoleCommand s_upgradeStorage{{GC::COMMAND_UPGRADE_BUILDING_STORAGE, "Открыть/Улучшить здание Хранилище"}, "GameCommands",
                                      "UpgradeBuildingStorage", &GC::UpgradeBuildingStorage};
const ConsoleCommand s_upgradeArmory{{GC::COMMAND_UPGRADE_BUILDING_ARMORY, "Открыть/Улучшить здание Оружейной"}, "GameCommands",
                                     "UpgradeBuildingArmory", &GC::UpgradeBuildingArmory};
const ConsoleCommand s_upgradeInfirmary{{GC::COMMAND_UPGRADE_BUILDING_INFIRMARY, "Открыть/Улучшить здание Лазарета"}, "GameCommands",
                                        "UpgradeBuildingInfirmary", &GC::UpgradeBuildingInfirmary};
const ConsoleCommand s_upgradeWorkshop{{GC::COMMAND_UPGRADE_BUILDING_WORKSHOP, "Открыть/Улучшить здание Станция крафта"}, "GameCommands",
                                       "UpgradeBuildingWorkshop", &GC::UpgradeBuildingWorkshop};
const ConsoleCommand s_upgradeCar{{GC::COMMAND_UPGRADE_BUILDING_CAR, "Открыть/Улучшить здание машины"}, "GameCommands", "UpgradeBuildingCar",
                                  &GC::UpgradeBuildingCar};
const ConsoleCommand s_infinityResources{{GC::COMMAND_INFINITY_RESOURCES, "Бесконечные ресурсы в лагере"}, "GameCommands",
                                         "AddInfinityResources", &GC::AddInfinityResources};
const ConsoleCommand s_infinityItems{{GC::COMMAND_INFINITY_ITEMS, "Добавить 20 всех предметов в лагере"}, "GameCommands", "AddInfinityItems",
                                     &GC::AddInfinityItems};
const ConsoleCommand s_heroOpen{{GC::COMMAND_HERO_OPEN, ""}, "GameCommands", "OpenHero", &GC::OpenHero};
const ConsoleCommand s_heroUpgradeLevel{{GC::COMMAND_HERO_UPGRADE_LEVEL, ""}, "GameCommands", "HeroUpgradeLevel", &GC::HeroUpgradeLevel};
const ConsoleCommand s_heroUpgradeRank{{GC::COMMAND_HERO_UPGRADE_RANK, ""}, "GameCommands", "HeroUpgradeRank", &GC::HeroUpgradeRank};
const ConsoleCommand s_addHeroToSquad{{GC::COMMAND_ADD_HERO_TO_SQUAD, "Добавить героя в отряд по ID"}, "GameCommands", "AddHeroToSquad",
                                      &GC::AddHeroToSquad};
const ConsoleCommand s_unlockWorldMapPoint{{GC::COMMAND_UNLOCK_WORLD_MAP_POINT, "Открыть точку на мировой карте по ID"}, "GameCommands",
                                           "UnlockWorldMapPoint", &GC::UnlockWorldMapPoint};
const ConsoleCommand s_addHardCurrency{{GC::COMMAND_ADD_HARD_CURRENCY, "Добавить хард валюту игроку"}, "GameCommands", "AddHardCurrency",
                                       &GC::AddHardCurrency};
const ConsoleCommand s_setHardCurrency{{GC::COMMAND_SET_HARD_CURRENCY, "Установить количество хард валюты у игрока"}, "GameCommands",
                                       "SetHardCurrency", &GC::SetHardCurrency};
const ConsoleCommand s_loadScene{{GC::COMMAND_LOAD_SCENE, "Загрузить сцену по имени"}, "GameCommands", "LoadScene", &GC::LoadScene};
const ConsoleCommand s_toggleGodMode{{GC::COMMAND_TOGGLE_GOD_MODE, "Включить/выключить режим Бога (бессмертие)"}, "GameCommands",
                                     "ToggleGodMode", &GC::ToggleGodMode};
const ConsoleCommand s_completeMission{{GC::COMMAND_COMPLETE_MISSION, ""}, "GameCommands", "CompleteMission", &GC::CompleteMission};

} // namespace

// The quest type is given explicitly, and the two member pointers must take that same type, so a
// mismatched pair of lookup and quest does not compile.
void GameCommands::StartFromSubQuest(const CommandArgs& args) {
    StartFromQuest<Meta::SubQuest>(args, COMMAND_START_FROM_SUB_QUEST, "SubQuest", "<sub_quest_id>", &Meta::GlobalQuestManager::TryGetSubQuest,
                                   &Meta::GlobalQuestManager::StartFromSubQuest);
}

void GameCommands::StartFromLocationQuest(const CommandArgs& args) {
    StartFromQuest<Meta::LocationQuest>(args, COMMAND_START_FROM_LOCATION_QUEST, "LocationQuest", "<location_quest_id>",
                                        &Meta::GlobalQuestManager::TryGetLocationQuest, &Meta::GlobalQuestManager::StartFromLocationQuest);
}

void GameCommands::CampGiveItem(const CommandArgs& args) { GiveItemInto(args, COMMAND_CAMP_GIVE_ITEM, true); }

void GameCommands::PlayerGiveItem(const CommandArgs& args) { GiveItemInto(args, COMMAND_PLAYER_GIVE_ITEM, false); }

void GameCommands::SetInventorySize(const CommandArgs& args) {
    const char* word = COMMAND_SET_INVENTORY_SIZE;
    // A missing argument and a bad one get different answers: nothing typed shows the usage, while
    // "0", "-5" or "abc" shows the rule with an example.
    if (args.empty()) {
        Say("Использование: set_inventory_size <size>");
        return;
    }
    int size = 0;
    if (!TryParsePositive(args[0], size)) {
        Say("Размер должен быть положительным числом. Пример: set_inventory_size 50");
        return;
    }
    auto inventory = FromScene<Meta::Inventory>(word, Corvel::Contexts::GameContextAPI::Inventory, "инвентарь игрока");
    if (!inventory) return;
    // Reached only with a size of at least 1. How items beyond a smaller size are treated is up to
    // the inventory.
    inventory->SetSize(size);
    Say(fmt::format("[{0}] Новый размер инвентаря установлен: {1}", word, size));
}

void GameCommands::InfiniteHp(const CommandArgs&) { SetInfiniteHp(COMMAND_INFINITE_HP, true); }

void GameCommands::NoInfiniteHp(const CommandArgs&) { SetInfiniteHp(COMMAND_NO_INFINITE_HP, false); }

void GameCommands::RestoreHp(const CommandArgs&) {
    const char* word = COMMAND_RESTORE_HP;
    auto player = Player(word);
    if (!player) return;
    // Each lookup runs only if the one before it succeeded, so the tester gets one line about the
    // first missing value. A non-null maxHitPoints therefore proves that all three were found, and
    // nothing has been written before that point.
    auto invulnerable = EntityValue<Variable<bool>>(word, *player, LifeAPI::IsInverulable, "неуязвимость игрока (IsInverulable)");
    auto hitPoints = invulnerable ? EntityValue<Variable<float>>(word, *player, LifeAPI::HitPoints, "здоровье игрока (HitPoints)") : nullptr;
    auto maxHitPoints = hitPoints ? EntityValue<Variable<float>>(word, *player, LifeAPI::MaxHitPoints, "максимум здоровья (MaxHitPoints)") : nullptr;
    if (!maxHitPoints) return;
    // The flag is cleared and stays cleared, so restore_hp also ends the effect of infinite_hp.
    invulnerable->SetValue(false);
    // Copies the maximum as it stands now; a later change of the maximum does not carry over to
    // the health.
    hitPoints->SetValue(maxHitPoints->Value());
    Say("[restore_hp] Здоровье восстановлено до максимума!");
}

void GameCommands::InfiniteAmmo(const CommandArgs&) { SetInfiniteAmmo(COMMAND_INFINITE_AMMO, true); }

void GameCommands::NonInfiniteAmmo(const CommandArgs&) { SetInfiniteAmmo(COMMAND_NO_INFINITE_AMMO, false); }

void GameCommands::SetPlayerRunSpeed(const CommandArgs& args) {
    const char* word = COMMAND_SET_PLAYER_RUN_SPEED;
    float speed = 0.0f;
    // The order of the tests matters: args[0] may be read only once the list is known not to be
    // empty, and speed is meaningful only after a successful parse.
    if (args.empty() || !CommandArguments::TryParseFloat(args[0], speed) || speed <= 0.0f) {
        Say("Использование: set_player_run_speed <speed>");
        return;
    }
    auto player = Player(word);
    if (!player) return;
    // Running is a behaviour of the entity and not a keyed value, so EntityValue cannot fetch it
    // and the null check is written out here.
    auto run = Corvel::Entities::EntityExtensions::GetBehaviour<RunBehaviour>(*player);
    if (!run) {
        Missing(word, "бег игрока (RunBehaviour)");
        return;
    }
    run->SetRunSpeed(speed);
    Say(fmt::format("[{0}] Установлена скорость бега: {1}", word, CommandArguments::FormatFloat(speed)));
}

void GameCommands::SetPlayerMaxSpeed(const CommandArgs& args) {
    const char* word = COMMAND_SET_PLAYER_SPEED;
    float speed = 0.0f;
    if (args.empty() || !CommandArguments::TryParseFloat(args[0], speed) || speed <= 0.0f) {
        Say("Использование: set_player_speed <speed>");
        return;
    }
    auto player = Player(word);
    if (!player) return;
    auto initMaxSpeed = EntityValue<Variable<float>>(word, *player, CoreAPI::InitMaxSpeed, "скорость ходьбы игрока (InitMaxSpeed)");
    if (!initMaxSpeed) return;
    // Walking speed is a reactive variable on the player, unlike running speed, which is set
    // through its behaviour.
    initMaxSpeed->SetValue(speed);
    Say(fmt::format("[{0}] Установлена скорость ходьбы: {1}", word, CommandArguments::FormatFloat(speed)));
}

void GameCommands::SetFps(const CommandArgs& args) {
    int fps = 0;
    if (args.empty() || !TryParsePositive(args[0], fps)) {
        Say("Использование: set_fps <fps>");
        return;
    }
    // This goes straight to the engine's time settings and needs neither a scene nor a player.
    Engine::Time::SetTargetFrameRate(fps);
    Say(fmt::format("[set_fps] Установлен целевой FPS: {0}", fps));
}

// The five building commands differ only in their word and place type; the search, the upgrade and
// the messages are in UpgradeBuilding.
void GameCommands::UpgradeBuildingStorage(const CommandArgs&) { UpgradeBuilding(COMMAND_UPGRADE_BUILDING_STORAGE, Meta::CampPlaceType::Storage); }
void GameCommands::UpgradeBuildingArmory(const CommandArgs&) { UpgradeBuilding(COMMAND_UPGRADE_BUILDING_ARMORY, Meta::CampPlaceType::Armory); }
void GameCommands::UpgradeBuildingInfirmary(const CommandArgs&) {
    UpgradeBuilding(COMMAND_UPGRADE_BUILDING_INFIRMARY, Meta::CampPlaceType::Infirmary);
}
void GameCommands::UpgradeBuildingWorkshop(const CommandArgs&) {
    UpgradeBuilding(COMMAND_UPGRADE_BUILDING_WORKSHOP, Meta::CampPlaceType::Workshop);
}
void GameCommands::UpgradeBuildingCar(const CommandArgs&) { UpgradeBuilding(COMMAND_UPGRADE_BUILDING_CAR, Meta::CampPlaceType::Car); }

void GameCommands::AddInfinityResources(const CommandArgs&) {
    const char* word = COMMAND_INFINITY_RESOURCES;
    auto configs = Configs(word);
    if (!configs) return;
    // The config service is a member that may be unset, and the list below is read through it, so
    // it is checked separately from its owner.
    if (!configs->CampBuildingConfigService) {
        Missing(word, "GameConfigService.CampBuildingConfigService");
        return;
    }
    // The large count is added to what the storage already holds for each material; the supply is
    // big but finite, and running the command again adds the same amount once more.
    AddToStorage(word, configs->CampBuildingConfigService->AllRareMaterials, 999999);
}

void GameCommands::AddInfinityItems(const CommandArgs&) {
    const char* word = COMMAND_INFINITY_ITEMS;
    auto items = ItemConfigs(word);
    // Needs both places at once: the item list comes from the scene context and the storage from
    // the camp.
    if (items) AddToStorage(word, items->ItemConfigs, 20);
}

void GameCommands::OpenHero(const CommandArgs& args) {
    if (args.empty()) {
        Say("Использование неверно: hero_open <hero_id>");
        return;
    }
    // The record check comes first, so a mistyped id is answered with a line and opens nothing.
    auto controller = HeroUpgradesOf(COMMAND_HERO_OPEN, args[0]);
    if (!controller) return;
    controller->OpenHero(args[0]);
    Say("Use command: hero_open");
}

void GameCommands::HeroUpgradeLevel(const CommandArgs& args) {
    const char* word = COMMAND_HERO_UPGRADE_LEVEL;
    if (args.empty()) {
        Say("Использование неверно: hero_upgrade_level <hero_id>");
        return;
    }
    auto controller = HeroUpgradesOf(word, args[0]);
    if (!controller) return;
    std::shared_ptr<Meta::HeroUpgrades::HeroLevelUpgrade> levelUpgrade;
    // A hero can have a record and still have no level upgrade, so this lookup needs its own
    // message.
    if (!controller->TryGetLevelUpgrade(args[0], levelUpgrade) || !levelUpgrade) {
        Missing(word, "улучшение уровня героя " + args[0]);
        return;
    }
    // At the top level the answer goes to the log rather than to the console, and neither LevelUp
    // nor the save runs.
    if (levelUpgrade->IsMaxLevel()) {
        P::Log("Upgrade is already max level");
        return;
    }
    levelUpgrade->LevelUp();
    // The save is requested right after the level changes. It is the one explicit save in these
    // commands; the others leave saving to the services they call.
    App::SaveSystem::AppSaver::Save();
    Say("Use command: hero_upgrade_level");
}

void GameCommands::HeroUpgradeRank(const CommandArgs& args) {
    const char* word = COMMAND_HERO_UPGRADE_RANK;
    if (args.empty()) {
        Say("Использование неверно: hero_upgrade_rank <hero_id>");
        return;
    }
    auto controller = HeroUpgradesOf(word, args[0]);
    if (!controller) return;
    // One false result covers two cases, a hero at the highest rank and a hero without a rank
    // upgrade, which is why the message names both.
    if (controller->TryRankUp(args[0]))
        Say("Use command: hero_upgrade_rank");
    else
        Say("[hero_upgrade_rank] Ранг героя " + args[0] + " не повышен (он уже на максимуме или без улучшения ранга)");
}

void GameCommands::AddHeroToSquad(const CommandArgs& args) {
    const char* word = COMMAND_ADD_HERO_TO_SQUAD;
    if (args.empty()) {
        Say("Использование: add_hero_to_squad <hero_id>");
        return;
    }
    const std::string& id = args[0];
    auto controller = HeroUpgradesOf(word, id);
    if (!controller) return;
    // The squad is fetched before the hero is opened, so a scene without one leaves the hero as it
    // was.
    auto squad = FromScene<Squad>(word, Corvel::Contexts::GameContextAPI::Squad, "Squad");
    if (!squad) return;
    Squad::SquadHeroPtr member;
    // Checked before anything changes: repeating the command for a member neither opens the hero
    // again nor takes a second slot.
    if (squad->TryGetHero(id, member)) {
        Say("[add_hero_to_squad] Герой с ID " + id + " уже в отряде");
        return;
    }
    // The hero is opened before the squad is asked for a slot and stays open even if no slot is
    // free, so a failed add can still leave the hero unlocked.
    controller->OpenHero(id);
    // A free slot is not yet a hero: the squad reports success before it spawns, so ask it again.
    if (squad->TryAddHeroToFreeSlot(id) && squad->TryGetHero(id, member))
        Say("[add_hero_to_squad] Герой с ID " + id + " добавлен в отряд");
    else
        Say("[add_hero_to_squad] Герой с ID " + id + " не добавлен в отряд: нет свободного места или героя нельзя создать");
}

void GameCommands::UnlockWorldMapPoint(const CommandArgs& args) {
    const char* word = COMMAND_UNLOCK_WORLD_MAP_POINT;
    if (args.empty()) {
        Say("Использование: unlock_world_map_point <point_id>");
        return;
    }
    // The manager is reached through its own instance and not through a context, so Missing is
    // called here directly.
    auto manager = Meta::WorldMapPointsManager::Instance();
    if (!manager) {
        Missing(word, "WorldMapPointsManager (карта мира лагеря)");
        return;
    }
    const std::string& id = args[0];
    std::shared_ptr<Meta::WorldMapPointConfig> config;
    // The id is turned into a config first because spawning takes the config; an unknown id ends
    // here and leaves the map unchanged.
    if (!manager->TryGetConfig(id, config) || !config) {
        Say("[unlock_world_map_point] Конфиг точки " + id + " не найден");
        return;
    }
    manager->SpawnWorldMapPoint(config);
    Say("[unlock_world_map_point] Точка " + id + " открыта на карте");
}

void GameCommands::AddHardCurrency(const CommandArgs& args) { SetMoney(args, COMMAND_ADD_HARD_CURRENCY, true); }

void GameCommands::SetHardCurrency(const CommandArgs& args) { SetMoney(args, COMMAND_SET_HARD_CURRENCY, false); }

void GameCommands::LoadScene(const CommandArgs& args) {
    const char* word = COMMAND_LOAD_SCENE;
    if (args.empty()) {
        Say("Использование: load_scene <scene_name>");
        return;
    }
    const std::string& name = args[0];
    bool found = false;
    // The typed name is compared with the file name of each listed scene, without folder and
    // extension: "Scenes/Camp.scene" matches "Camp". An entry without a path is compared by its
    // name. The match is exact, so "camp" would not find it. Checking the list first keeps unknown
    // names away from the load service.
    for (const Engine::SceneBuildEntry& scene : Engine::SceneManager::BuildList())
        if (std::filesystem::path(scene.path.empty() ? scene.name : scene.path).stem().string() == name) {
            found = true;
            break;
        }
    if (!found) {
        Say("Сцена '" + name + "' не найдена в Build Settings");
        return;
    }
    // The service comes from the application context, so this command does not need a game scene
    // or the camp.
    auto service = Resolve<App::LoadSceneService>(word, AppContext(word), Corvel::Contexts::AppContextAPI::LoadSceneService, "LoadSceneService");
    if (!service) return;
    service->LoadLevel(name);
    Say("[load_scene] Загружается сцена: " + name);
}

void GameCommands::ToggleGodMode(const CommandArgs& args) {
    // The global flag flips first and then decides which pair of commands runs, so the flag
    // changes even where there is no player to receive the effect.
    Core::GameConstants::s_IsGodMode = !Core::GameConstants::s_IsGodMode;
    const bool on = Core::GameConstants::s_IsGodMode;
    if (on) {
        // The handlers are reused as they are, and each prints its own line. They are independent:
        // with a player but no weapon, health is switched on, ammo reports the missing weapon, and
        // the god mode line still follows.
        InfiniteHp(args);
        InfiniteAmmo(args);
    } else {
        // Turning the mode off also ends infinite health or ammo that was switched on by its own
        // command.
        NoInfiniteHp(args);
        NonInfiniteAmmo(args);
    }
    Say(std::string("[toggle_god_mode] Режим Бога: ") + (on ? "ВКЛЮЧЕН" : "ВЫКЛЮЧЕН"));
}

void GameCommands::CompleteMission(const CommandArgs&) {
    const char* word = COMMAND_COMPLETE_MISSION;
    auto mission = FromScene<MissionController>(word, Corvel::Contexts::GameContextAPI::MissionController, "MissionController");
    if (!mission) return;
    // Only the presence of the controller is checked; what state the mission is in is left to the
    // controller.
    mission->CompleteMission();
    Say("[complete_mission] Миссия завершена");
}

} // namespace Game::Gameplay::GameDebug

#endif
