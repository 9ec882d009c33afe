/*
 * Holds the command table, the clickable entries and the console panel that joins them. Static
 * declarations are collected first, and the console's Awake turns them into the table. A typed
 * line goes from ExecuteEnteredCommand through ExecuteCommand to CommandRegistry::Execute, which
 * reports problems through the console's Log. Each tab despawns the entries on view and spawns its
 * own from a pool; clicking an entry only puts its line into the input field, and the user still
 * has to run it.
 */
#include "Game/Gameplay/GameDebug/DebugConsole.h"

#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/GameDebug/CommandArguments.h"
#include "Game/Gameplay/GameDebug/CommandRegistry.h"
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfig.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay::GameDebug {
namespace {

// A label for the list and the full input line it stands for, command word first and arguments
// after it. Plain pointers to literals let a table of these be constexpr.
struct Preset {
    const char* label;
    const char* line;
};

// Shown in this order. Nothing checks these lines against the registered words: a word that is not
// registered is still listed and is reported as unknown only when the line is run.
constexpr Preset CAMP_COMMANDS[] = {
    {"[Лагерь] Улучшить хранилище", "upgrade_building_storage"},
    {"[Лагерь] Улучшить оружейную", "upgrade_building_armory"},
    {"[Лагерь] Улучшить лазарет", "upgrade_building_infirmary"},
    {"[Лагерь] Улучшить станцию крафта", "upgrade_building_workshop"},
    {"[Лагерь] Улучшить машину", "upgrade_building_car"},
    {"[Лагерь] Бесконечные ресурсы", "infinity_resources"},
    {"[Лагерь] Добавить 20 всех предметов", "infinity_items"},
    {"[Лагерь] Улучшить уровень Романа", "hero_upgrade_level Roman_UpgradesList"},
    {"[Лагерь] Улучшить ранк Романа", "hero_upgrade_rank Roman_UpgradesList"},
    {"[Лагерь] Открыть Макса", "hero_open Max_UpgradesList"},
    {"[Лагерь] Улучшить уровень Макса", "hero_upgrade_level Max_UpgradesList"},
    {"[Лагерь] Улучшить ранк Макса", "hero_upgrade_rank Max_UpgradesList"},
    {"[Лагерь] Открыть Феликса", "hero_open Felix_UpgradesList"},
    {"[Лагерь] Улучшить уровень Феликса", "hero_upgrade_level Felix_UpgradesList"},
    {"[Лагерь] Улучшить ранк Феликса", "hero_upgrade_rank Felix_UpgradesList"},
    {"[Лагерь] Открыть Лизу", "hero_open Lisa_UpgradesList"},
    {"[Лагерь] Улучшить уровень Лизы", "hero_upgrade_level Lisa_UpgradesList"},
    {"[Лагерь] Улучшить ранк Лизы", "hero_upgrade_rank Lisa_UpgradesList"},
    {"Добавить хард валюту", "add_hard_currency 1000"},
    {"Установить хард валюту", "set_hard_currency 10000"},
    {"[Мир] Открыть точку: Gas Station", "unlock_world_map_point GasStation_MapPointConfig"},
    {"[Мир] Открыть точку: Zuzuveve_Outskirts", "unlock_world_map_point Zuzuveve_Outskirts_MapPointConfig"},
    {"[Мир] Открыть точку: Zuzuveve_ResidentialArea", "unlock_world_map_point Zuzuveve_ResidentialArea_MapPointConfig"},
    {"[Мир] Открыть точку: Zuzuveve_BusinessCenter", "unlock_world_map_point Zuzuveve_BusinessCenter_MapPointConfig"},
    {"[Мир] Открыть точку: Observatory", "unlock_world_map_point Observatory_MapPointConfig"},
    {"[Мир] Открыть точку: Observatory Inside", "unlock_world_map_point Observatory_Inside_MapPointConfig"},
    {"[Мир] Открыть точку: Hospital", "unlock_world_map_point Hospital_MapPointConfig"},
};

// The item configurations of the current gameplay scene, or null.
std::shared_ptr<Game::Gameplay::GameConfigService> SceneConfigs() {
    // Without a game context the result is null, and the callers then list just their fixed
    // entries.
    auto context = Game::Core::Player::GameContext::Instance();
    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    if (context) Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*context, configs);
    return configs;
}

std::string ItemName(const Game::Meta::InventoryItem& item) {
    return Engine::Localization::Instance().GetText(item.MetaData().Name_LocalizationKey);
}

} // namespace

// ---------------------------------------------------------------- registry

std::vector<CommandRegistry::Declaration>& CommandRegistry::Declarations() {
    // A local static is built on first use, so a ConsoleCommand in another source file can declare
    // itself during static initialisation, whatever order the files are initialised in. A vector
    // at namespace scope might not exist yet at that moment.
    static std::vector<Declaration> declarations;
    return declarations;
}

std::vector<std::pair<std::string, CommandRegistry::Entry>>& CommandRegistry::MutableCommands() {
    // A vector keeps the order of registration, which the command tab shows; the price is a linear
    // search by word.
    static std::vector<std::pair<std::string, Entry>> commands;
    return commands;
}

const std::vector<std::pair<std::string, CommandRegistry::Entry>>& CommandRegistry::Commands() { return MutableCommands(); }

void CommandRegistry::Declare(Declaration declaration) { Declarations().push_back(std::move(declaration)); }

void CommandRegistry::Reset() { MutableCommands().clear(); }

void CommandRegistry::RegisterAll() {
    // Counts accepted declarations, not distinct words: two declarations of one word add 2 here
    // but leave one entry.
    int registered = 0;
    auto& commands = MutableCommands();
    for (const Declaration& declaration : Declarations()) {
        // The ConsoleCommand constructor leaves the function empty when it cannot be called with
        // the argument list. Calling such an empty function would throw, so it never enters the
        // table.
        if (!declaration.Function) {
            P::LogWarning("[DebugConsole] Метод " + declaration.TypeName + "." + declaration.FunctionName +
                          " не зарегистрирован: неверная сигнатура (ожидается string[] аргумент)");
            continue;
        }
        Entry entry{declaration.Function, declaration.Attribute};
        // The attribute has already lower-cased its word, so "Set_FPS" and "set_fps" meet here. An
        // existing entry is overwritten in place: declaring a, b, a gives the order a, b with the
        // second a's function. Registering again therefore adds no duplicates.
        auto found = std::find_if(commands.begin(), commands.end(),
                                  [&](const auto& pair) { return pair.first == declaration.Attribute.Command; });
        if (found != commands.end())
            found->second = std::move(entry);
        else
            commands.emplace_back(declaration.Attribute.Command, std::move(entry));
        ++registered;
    }
    P::Log(fmt::format("[DebugConsole] Регистрация завершена. Всего команд: {0}", registered));
}

bool CommandRegistry::Execute(std::string_view command, const CommandArgs& args) {
    // Lower-cased here as well, since Execute can be called directly and not just through
    // ExecuteCommand.
    const std::string word = ConsoleCommandAttribute::Lower(std::string(command));
    for (const auto& [name, entry] : MutableCommands())
        if (name == word) {
            // A copy: a command may register words while it runs.
            const CommandFunction function = entry.Function;
            try {
                // Both outcomes leave the function without going on with the loop. That matters
                // because a command that registers words may reallocate the table and invalidate
                // the loop's references; the messages below use the local word for the same
                // reason.
                function(args);
                return true;
            } catch (const std::exception& error) {
                if (auto console = DebugConsole::Instance()) console->Log("[" + word + "] " + error.what());
            } catch (...) {
                // Catches what does not derive from std::exception, so that nothing a command
                // throws reaches the button or Update call that started it.
                if (auto console = DebugConsole::Instance()) console->Log("[" + word + "] unknown error");
            }
            return false;
        }
    if (auto console = DebugConsole::Instance()) console->Log("Неизвестная команда: " + word);
    // An unknown word counts as handled: false is kept for a command that threw.
    // ExecuteEnteredCommand relies on this to decide whether to empty the input field.
    return true;
}

// ---------------------------------------------------------------- entries

void DebugItemEntryView::Setup(const std::string& id, const std::string& labelText) {
    _command = id;
    if (auto label = Modules::BaseUI::AliveOrNull(_label)) label->SetText(labelText);
    if (auto button = Modules::BaseUI::AliveOrNull(_button)) {
        // Entries are pooled and may have been set up before. Without this, one click would call
        // InsertCommand once for each earlier Setup.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(Engine::Action<>::Bind<&DebugItemEntryView::InsertCommand>(this));
    }
}

void DebugItemEntryView::InsertCommand() {
    auto console = DebugConsole::Instance();
    if (!console) return;
    console->SetInputFieldText(_command);
    console->Log("Подготовлена команда: " + _command);
}

std::string DebugItemEntryView::Label() const {
    auto label = Modules::BaseUI::AliveOrNull(_label);
    return label ? label->GetText() : std::string();
}

void DebugItemEntryView::Register(Engine::TypeBuilder<DebugItemEntryView> type) {
    type.Field("button", &DebugItemEntryView::_button).Field("label", &DebugItemEntryView::_label).Field("command", &DebugItemEntryView::_command);
}

// ---------------------------------------------------------------- console

std::shared_ptr<DebugConsole> DebugConsole::Instance() { return Modules::BaseUI::AliveOrNull(s_instance); }

void DebugConsole::Awake() {
#if !GAME_DEBUG_CONSOLE
    // A player build has no console: scenes that hold one still load, without it.
    P::Log("[DebugConsole] This build has no console; " + GameObject()->Name() + " is removed");
    // Returns before s_instance is set, so Instance() stays null and callers that test it skip
    // their console work.
    Engine::Destroy(GameObject());
    return;
#endif
    P::Log("[DebugConsole] Created on " + GameObject()->Name());
    // The first living console wins and a later one removes its own object, leaving the registered
    // commands and the first one's entries alone.
    if (Instance()) {
        Engine::Destroy(GameObject());
        return;
    }
    s_instance = std::static_pointer_cast<DebugConsole>(shared_from_this());
    // By Awake the static ConsoleCommand objects have declared themselves, which could not be
    // relied on during static initialisation.
    CommandRegistry::RegisterAll();
    if (auto button = Modules::BaseUI::AliveOrNull(_openButton)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&DebugConsole::Show>(this));
    if (auto button = Modules::BaseUI::AliveOrNull(_closeButton)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&DebugConsole::Hide>(this));
    if (auto button = Modules::BaseUI::AliveOrNull(_enterButton))
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&DebugConsole::ExecuteEnteredCommand>(this));
    // The list is filled before the panel is hidden, so the first showing already has content.
    // Hide also brings up the open button.
    ClearTab();
    ShowOtherCommandsList();
    Hide();
}

void DebugConsole::Update() {
    const Engine::Input::InputSystem& input = Engine::Input::InputSystem::Current();
    // The toggle comes first, so the Enter test below sees the new state: if both keys are pressed
    // in the frame that closes the console, the line is not run.
    if (input.WasPressedThisFrame(_toggleKey)) ToggleConsole();
    // Enter belongs to the game while the console is hidden: a line typed before stays unrun.
    if (IsShown() && (input.WasPressedThisFrame("<Keyboard>/enter") || input.WasPressedThisFrame("<Keyboard>/numpadEnter")))
        ExecuteEnteredCommand();
}

bool DebugConsole::IsShown() const {
    auto panel = Modules::BaseUI::AliveOrNull(_panel);
    return panel && panel->ActiveSelf();
}

void DebugConsole::Log(const std::string& message) {
    auto output = Modules::BaseUI::AliveOrNull(_outputText);
    if (!output) return;
    std::string text = message + "\n" + output->GetText();
    // Newest first: what follows the last kept line's end is the oldest.
    std::size_t end = 0;
    // Moves end past one line break per kept line. With a limit of 3 and the text "d\nc\nb\na\n",
    // end goes 2, 4, 6 and the resize leaves "d\nc\nb\n". A message that contains line breaks uses
    // up several of the lines.
    for (int line = 0; line < MAX_OUTPUT_LINES; ++line) {
        end = text.find('\n', end);
        if (end == std::string::npos) break;
        ++end;
    }
    // npos means that there were fewer line breaks than the limit, so the whole text is kept.
    if (end != std::string::npos && end < text.size()) text.resize(end);
    output->SetText(std::move(text));
}

const std::string& DebugConsole::OutputText() const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::string none;
    auto output = Modules::BaseUI::AliveOrNull(_outputText);
    return output ? output->GetText() : none;
}

void DebugConsole::Show() {
    if (auto panel = Modules::BaseUI::AliveOrNull(_panel)) panel->SetActive(true);
    if (auto button = Modules::BaseUI::AliveOrNull(_openButton)) button->Hide();
}

// Leaves the typed line and the output as they are; they are there again at the next showing
// through the open button.
void DebugConsole::Hide() {
    if (auto panel = Modules::BaseUI::AliveOrNull(_panel)) panel->SetActive(false);
    if (auto button = Modules::BaseUI::AliveOrNull(_openButton)) button->Show();
}

void DebugConsole::SetInputFieldText(const std::string& text) {
    if (auto field = Modules::BaseUI::AliveOrNull(_inputField)) field->SetText(text);
}

void DebugConsole::Clear() { SetInputFieldText(std::string()); }

void DebugConsole::ToggleConsole() {
    auto panel = Modules::BaseUI::AliveOrNull(_panel);
    if (!panel) return;
    // Read from the panel itself, not from a separate flag, so the key stays in step with Show and
    // Hide.
    const bool shown = !panel->ActiveSelf();
    panel->SetActive(shown);
    if (auto button = Modules::BaseUI::AliveOrNull(_openButton)) button->SetActiveState(!shown);
    // Opening by key starts with an empty line, unlike Show, which keeps what was typed.
    if (shown) Clear();
}

void DebugConsole::ExecuteEnteredCommand() {
    auto field = Modules::BaseUI::AliveOrNull(_inputField);
    // A line whose command threw stays in the field to be corrected; blank, unknown and completed
    // lines are cleared. A missing field is treated as a blank line.
    if (ExecuteCommand(field ? field->GetText() : std::string())) SetInputFieldText(std::string());
}

bool DebugConsole::ExecuteCommand(std::string_view input) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t first = 0, last = input.size();
    while (first < last && isSpace(input[first])) ++first;
    while (last > first && isSpace(input[last - 1])) --last;
    // A blank line is no error: nothing runs and nothing is logged.
    if (first == last) return true;
    const std::string_view line = input.substr(first, last - first);
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // Splits at each single space: "set_fps 60" finds the space at 7, takes "set_fps", goes on
    // from 8 and takes "60" as the last piece. Two spaces in a row give an empty argument between
    // them, and a tab inside the line does not separate. There is no quoting, so an argument
    // cannot contain a space.
    for (;;) {
        const std::size_t space = line.find(' ', from);
        pieces.emplace_back(line.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from));
        if (space == std::string_view::npos) break;
        from = space + 1;
    }
    // The line is trimmed and not empty, so there is a first piece and it has at least one
    // character.
    const std::string word = ConsoleCommandAttribute::Lower(pieces.front());
    return CommandRegistry::Execute(word, CommandArgs(pieces.begin() + 1, pieces.end()));
}

void DebugConsole::ClearTab() {
    // The tabs share this one object, so every tab method switches it on, not just the one for
    // quests.
    if (auto tab = Modules::BaseUI::AliveOrNull(_tabQuests)) tab->SetActive(true);
    ClearCurrentView();
}

void DebugConsole::ClearCurrentView() {
    // Entries go back to the pool. The list is emptied right after, so that a second call cannot
    // despawn them again.
    for (const auto& entry : _activeEntries) Engine::Pool::Despawn(entry);
    _activeEntries.clear();
}

void DebugConsole::CreateDebugItemEntryView(const std::string& id, const std::string& label, const std::string& command) {
    auto entry = Engine::Pool::Spawn<DebugItemEntryView>(_itemEntryTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                         Modules::BaseUI::AliveOrNull(_contentPanel));
    // When the pool gives no entry, the line is left out and the rest of the list still gets
    // built.
    if (!entry) return;
    entry->Setup(id, label);
    // Has to follow Setup, which stores the id as the command and would overwrite one given
    // earlier.
    entry->SetCustomCommand(command);
    // ClearCurrentView finds entries only through this list; one left out would stay on view under
    // the next tab.
    _activeEntries.push_back(entry);
}

// Like the other tab methods, clears first and fills second; in the other order the new entries
// would be despawned at once.
void DebugConsole::ShowQuestsTab() {
    ClearTab();
    ShowQuestCommandsList();
}
void DebugConsole::ShowItemsTab() {
    ClearTab();
    ShowItemList();
}
void DebugConsole::ShowCommandsTab() {
    ClearTab();
    RefreshCommandList();
}
void DebugConsole::ShowCampCommandsTab() {
    ClearTab();
    ShowCampCommandsList();
}
void DebugConsole::ShowOtherCommandsTab() {
    ClearTab();
    ShowOtherCommandsList();
}
void DebugConsole::ShowAppCommandsTab() {
    ClearTab();
    ShowAppCommandsList();
}

void DebugConsole::ShowQuestCommandsList() {
    // Added before the configurations are looked up, so it is offered outside a gameplay scene
    // too.
    CreateDebugItemEntryView("complete_mission", "Завершить текущую миссию", "complete_mission");
    auto configs = SceneConfigs();
    if (!configs || !configs->GlobalQuestConfigService) return;
    for (const auto& quest : configs->GlobalQuestConfigService->Configs) {
        if (!quest) continue;
        for (const auto& subQuest : quest->QuestConfigs) {
            if (!subQuest) continue;
            // The same text serves as id and command. The label shows the localization key itself,
            // not a translated name.
            const std::string subLine = "start_from_sub_quest " + subQuest->Id;
            CreateDebugItemEntryView(subLine, "[SubQuest] " + subQuest->Name_LocalizationKey, subLine);
            for (const auto& locationQuest : subQuest->LocationQuestConfigs) {
                if (!locationQuest) continue;
                // Location quests directly follow their sub quest, and the spaces in the label
                // indent them beneath it.
                const std::string line = "start_from_location_quest " + locationQuest->Id;
                CreateDebugItemEntryView(line, "    [LocationQuest] " + locationQuest->Name_LocalizationKey, line);
            }
        }
    }
}

void DebugConsole::ShowItemList() {
    CreateDebugItemEntryView("set_inventory_size 50", "[Команда] Установить размер инвентаря", "set_inventory_size 50");
    // Player entries come before the camp ones. A consumable item appears in both groups, each
    // time with a different command.
    ShowPlayerItemList();
    auto configs = SceneConfigs();
    if (!configs || !configs->ItemConfigService) return;
    for (const auto& config : configs->ItemConfigService->ItemConfigs) {
        // Empty slots and configurations without an item are skipped, since the lines below
        // dereference the item.
        if (!config || !config->Item()) continue;
        const std::string line = "camp_give_item " + config->Item()->Id() + " 1";
        CreateDebugItemEntryView(line, "[Item_Camp] " + ItemName(*config->Item()), line);
    }
}

// The items the player can carry and use: those with the Consumable flag.
void DebugConsole::ShowPlayerItemList() {
    auto configs = SceneConfigs();
    if (!configs || !configs->ItemConfigService) return;
    for (const auto& config : configs->ItemConfigService->ItemConfigs) {
        // The null tests must come before the flag test, which reads the item.
        if (!config || !config->Item() || !config->Item()->HasFlags(Game::Meta::InventoryItemFlags::Consumable)) continue;
        const std::string line = "player_give_item " + config->Item()->Id() + " 1";
        CreateDebugItemEntryView(line, "[Item_Player] " + ItemName(*config->Item()), line);
    }
}

void DebugConsole::RefreshCommandList() {
    // Clicking one of these inserts the bare word; arguments have to be typed after it. Creating
    // entries does not touch the command table, so it can be walked directly.
    for (const auto& [word, entry] : CommandRegistry::Commands())
        CreateDebugItemEntryView(word, "[Command] " + word + " — " + entry.Attribute.Description, word);
}

void DebugConsole::ShowCampCommandsList() {
    for (const Preset& preset : CAMP_COMMANDS) CreateDebugItemEntryView(preset.line, preset.label, preset.line);
}

void DebugConsole::ShowOtherCommandsList() {
    const std::vector<Preset> presets = {
        {"[Команда] Установить целевой FPS", "set_fps 60"},
        {"Включить/Выключить Режим Бога", "toggle_god_mode"},
        {"[Команда] Бесконечное здоровье включить", "infinite_hp"},
        {"[Команда] Бесконечное здоровье отключить", "no_infinite_hp"},
        {"[Команда] Восстановить здоровье", "restore_hp"},
        {"[Команда] Установить скорость игрока", "set_player_speed 5"},
        {"[Команда] Установить скорость бега игрока", "set_player_run_speed 10"},
    };
    // The list is built in three parts so that the line with the configured run speed comes right
    // after the fixed speed lines.
    for (const Preset& preset : presets) CreateDebugItemEntryView(preset.line, preset.label, preset.line);
    // The hero's configured run speed; without the config there is no line to offer.
    if (_heroStatConfig) {
        // A run speed of 6.5 gives "set_player_run_speed 6.5". FormatFloat writes the decimal
        // point as ".", the form that TryParseFloat reads, where a locale-dependent format might
        // write a comma.
        const std::string line = fmt::format("{0} {1}", "set_player_run_speed", CommandArguments::FormatFloat(_heroStatConfig->RunSpeed));
        CreateDebugItemEntryView(line, "[Команда] Установить норм скорость бега игрока", line);
    }
    const std::vector<Preset> rest = {
        {"[Команда] Бесконечные патроны включить", "infinite_ammo"},
        {"[Команда] Бесконечные патроны отключить", "no_infinite_ammo"},
        {"Добавить Roman в отряд", "add_hero_to_squad Roman_UpgradesList"},
        {"Добавить Felix в отряд", "add_hero_to_squad Felix_UpgradesList"},
        {"Добавить Max в отряд", "add_hero_to_squad Max_UpgradesList"},
        {"Добавить Lisa в отряд", "add_hero_to_squad Lisa_UpgradesList"},
    };
    for (const Preset& preset : rest) CreateDebugItemEntryView(preset.line, preset.label, preset.line);
}

void DebugConsole::ShowAppCommandsList() { RefreshLoadSceneCommands(); }

void DebugConsole::RefreshLoadSceneCommands() {
    const auto& scenes = Engine::SceneManager::BuildList();
    for (int i = 0; i < Engine::SceneManager::SceneCountInBuildSettings(); ++i) {
        const Engine::SceneBuildEntry& scene = scenes[static_cast<std::size_t>(i)];
        // Takes the file name without folder and extension: "Scenes/Camp.scene" gives "Camp". A
        // scene without a path falls back on its name.
        const std::string name = std::filesystem::path(scene.path.empty() ? scene.name : scene.path).stem().string();
        CreateDebugItemEntryView("load_scene " + name, "[Сцена] Загрузить " + name, "load_scene " + name);
    }
}

void DebugConsole::Register(Engine::TypeBuilder<DebugConsole> type) {
    // The strings are the names used in the data and are independent of the members: renaming a
    // member is harmless, while changing a string cuts off data saved under the old one.
    type.Field("panel", &DebugConsole::_panel)
        .Field("inputField", &DebugConsole::_inputField)
        .Field("outputText", &DebugConsole::_outputText)
        .Field("openButton", &DebugConsole::_openButton)
        .Field("closeButton", &DebugConsole::_closeButton)
        .Field("enterButton", &DebugConsole::_enterButton)
        .Field("tabQuests", &DebugConsole::_tabQuests)
        .Field("contentPanel", &DebugConsole::_contentPanel)
        .Field("itemEntryTemplate", &DebugConsole::_itemEntryTemplate)
        .Field("toggleKey", &DebugConsole::_toggleKey)
        .Field("heroStatConfig", &DebugConsole::_heroStatConfig);
}

namespace {
const Engine::TypeRegistration<DebugConsole> s_console{"Game::Gameplay::GameDebug::DebugConsole"};
const Engine::TypeRegistration<DebugItemEntryView> s_entry{"Game::Gameplay::GameDebug::DebugItemEntryView"};
const Engine::TypeRegistration<DebugHelper> s_helper{"Game::Gameplay::GameDebug::DebugHelper"};
// Makes these methods callable by name from the UI, so a tab method without a C++ caller here is
// still in use. The comma operators run each Add in turn, and the final true initialises the
// static.
const bool s_calls = (Engine::UI::UICalls::Add<&DebugConsole::Show>("Show"), Engine::UI::UICalls::Add<&DebugConsole::Hide>("Hide"),
                      Engine::UI::UICalls::Add<&DebugConsole::Clear>("Clear"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowQuestsTab>("ShowQuestsTab"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowItemsTab>("ShowItemsTab"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowCommandsTab>("ShowCommandsTab"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowCampCommandsTab>("ShowCampCommandsTab"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowOtherCommandsTab>("ShowOtherCommandsTab"),
                      Engine::UI::UICalls::Add<&DebugConsole::ShowAppCommandsTab>("ShowAppCommandsTab"),
                      Engine::UI::UICalls::Add<&DebugItemEntryView::InsertCommand>("InsertCommand"), true);
} // namespace

} // namespace Game::Gameplay::GameDebug
