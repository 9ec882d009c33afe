#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Game/Gameplay/GameDebug/CommandRegistry.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay::GameDebug;

namespace {

std::vector<CommandArgs> g_echoes;
std::vector<std::string> g_dups;

struct TestCommands {
    static void Echo(const CommandArgs& args) { g_echoes.push_back(args); }
    static void FirstDup(const CommandArgs&) { g_dups.push_back("first"); }
    static void SecondDup(const CommandArgs&) { g_dups.push_back("second"); }
    static void Bad() {}
};

const ConsoleCommand s_echo{{"Test_Echo", "Echoes its arguments"}, "TestCommands", "Echo", &TestCommands::Echo};
const ConsoleCommand s_firstDup{{"dup", "first"}, "TestCommands", "FirstDup", &TestCommands::FirstDup};
const ConsoleCommand s_bad{{"bad", ""}, "TestCommands", "Bad", &TestCommands::Bad};
const ConsoleCommand s_secondDup{{"dup", ""}, "TestCommands", "SecondDup", &TestCommands::SecondDup};

constexpr const char* CONSOLE = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "DebugConsoleCanvas",
  "components": [{"$type": "Game::Gameplay::GameDebug::DebugConsole", "panel": {"$ref": "panel"}, "inputField": {"$ref": "input"},
    "outputText": {"$ref": "output"}, "openButton": {"$ref": "open"}, "closeButton": {"$ref": "close"},
    "enterButton": {"$ref": "enter"}, "tabQuests": {"$ref": "list"}, "contentPanel": {"$ref": "content"},
    "itemEntryTemplate": {"$asset": "Templates/Entry.json"}}],
  "children": [
    {"name": "Open", "components": [{"$type": "Engine::UI::Button", "$id": "openUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "open", "button": {"$ref": "openUi"}}]},
    {"name": "Panel", "$id": "panel", "children": [
      {"name": "Close", "components": [{"$type": "Engine::UI::Button", "$id": "closeUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "close", "button": {"$ref": "closeUi"}}]},
      {"name": "Enter", "components": [{"$type": "Engine::UI::Button", "$id": "enterUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "enter", "button": {"$ref": "enterUi"}}]},
      {"name": "CommandInput", "components": [{"$type": "Engine::UI::InputField", "$id": "input"}]},
      {"name": "Text", "components": [{"$type": "Engine::UI::Text", "$id": "output"}]},
      {"name": "QuestList", "$id": "list", "children": [{"name": "Content", "transform": {"$id": "content"}}]}]}]}})";

class DebugConsoleTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_echoes.clear();
        g_dups.clear();
        CommandRegistry::Reset();
        files->Set("Templates/Entry.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "ItemEntryUI",
            "components": [{"$type": "Engine::UI::Button", "$id": "button"},
                           {"$type": "Game::Gameplay::GameDebug::DebugItemEntryView", "button": {"$ref": "button"}, "label": {"$ref": "label"}}],
            "children": [{"name": "Text", "components": [{"$type": "Engine::UI::Text", "$id": "label"}]}]}})");
        files->Set("Templates/Console.json", CONSOLE);
        console = MakeConsole();
    }

    std::shared_ptr<DebugConsole> MakeConsole() {
        auto object = assets.Load<Engine::ObjectTemplate>("Templates/Console.json")->Instantiate();
        return object ? object->GetComponent<DebugConsole>() : nullptr;
    }
    Engine::GameObject& Panel() { return *console->Transform()->GetChild(1)->GameObject(); }
    Modules::BaseUI::BaseButton& Open() { return *console->Transform()->GetChild(0)->GameObject()->GetComponent<Modules::BaseUI::BaseButton>(); }
    Engine::UI::InputField& Input() {
        return *console->Transform()->GetChild(1)->GetChild(2)->GameObject()->GetComponent<Engine::UI::InputField>();
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : console->ActiveEntries()) lines.push_back(entry->Command());
        return lines;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
    std::shared_ptr<DebugConsole> console;
};

} // namespace

TEST_F(DebugConsoleTest, AFreshConsoleRegistersItsCommandsAndStartsHiddenWithTheOtherCommandsListed) {
    ASSERT_TRUE(console);
    EXPECT_EQ(DebugConsole::Instance(), console);
    EXPECT_TRUE(log->Contains("[DebugConsole] Регистрация завершена. Всего команд: 3"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning,
                              "[DebugConsole] Метод TestCommands.Bad не зарегистрирован: неверная сигнатура (ожидается string[] аргумент)"));
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_TRUE(Open().GameObject()->ActiveSelf());
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().front(), "set_fps 60");
    EXPECT_EQ(Lines().back(), "add_hero_to_squad Lisa_UpgradesList");

    console->ShowCommandsTab();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"test_echo", "dup"})) << "the later dup keeps the first one's place";
    EXPECT_EQ(console->ActiveEntries()[0]->Label(), "[Command] test_echo — Echoes its arguments");
    EXPECT_EQ(console->ActiveEntries()[1]->Label(), "[Command] dup — ");
}

TEST_F(DebugConsoleTest, ALineIsAWordInAnyCaseAndItsArgumentsSplitOnSingleSpaces) {
    struct Case {
        const char* line;
        std::vector<CommandArgs> echoes;
    } cases[] = {
        {"TEST_ECHO Abc d", {{"Abc", "d"}}},
        {"  test_echo  x  ", {{"", "x"}}},
        {"test_echo", {{}}},
        {"   ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        g_echoes.clear();
        const std::string before = console->OutputText();
        console->ExecuteCommand(c.line);
        EXPECT_EQ(g_echoes, c.echoes) << '"' << c.line << '"';
        EXPECT_EQ(console->OutputText(), before) << "no output line";
    }
    console->ExecuteCommand("Nope Now");
    EXPECT_EQ(console->OutputText().rfind("Неизвестная команда: nope\n", 0), 0u);
    console->ExecuteCommand("dup");
    EXPECT_EQ(g_dups, std::vector<std::string>{"second"});
}

TEST_F(DebugConsoleTest, TheToggleKeyComesFirstAndReturnRunsTheLineOnlyWhileShown) {
    auto& devices = Engine::Input::InputSystem::Current();
    console->Show();
    EXPECT_TRUE(Panel().ActiveSelf());
    Input().SetText("test_echo keep");
    devices.SetPressed("<Keyboard>/enter", true);
    Step();
    EXPECT_EQ(g_echoes, (std::vector<CommandArgs>{{"keep"}}));
    EXPECT_EQ(Input().GetText(), "");
    devices.SetPressed("<Keyboard>/enter", false);
    Step();

    // Toggled off in the same frame: the console is hidden when Return is read.
    Input().SetText("test_echo late");
    devices.SetPressed("<Keyboard>/backquote", true);
    devices.SetPressed("<Keyboard>/enter", true);
    Step();
    EXPECT_FALSE(Panel().ActiveSelf()) << "toggled off first";
    EXPECT_TRUE(Open().IsInteractable());
    EXPECT_EQ(g_echoes.size(), 1u);
    EXPECT_EQ(Input().GetText(), "test_echo late");
    devices.SetPressed("<Keyboard>/backquote", false);
    devices.SetPressed("<Keyboard>/enter", false);
    Step();

    devices.SetPressed("<Keyboard>/backquote", true); // open with the key
    Step();
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_FALSE(Open().IsInteractable());
    console->Hide(); // close with the button: visible but not interactable
    EXPECT_TRUE(Open().GameObject()->ActiveSelf());
    EXPECT_FALSE(Open().IsInteractable());

    devices.SetPressed("<Keyboard>/backquote", false);
    Input().SetText("test_echo hidden");
    devices.SetPressed("<Keyboard>/numpadEnter", true);
    Step();
    EXPECT_EQ(g_echoes.size(), 1u) << "hidden: Return belongs to the game";
    devices.SetPressed("<Keyboard>/numpadEnter", false);
    Step();
    console->Show();
    devices.SetPressed("<Keyboard>/numpadEnter", true);
    Step();
    EXPECT_EQ(g_echoes.back(), CommandArgs{"hidden"});
}

TEST_F(DebugConsoleTest, ClickingAnEntryOnlyCopiesItsLineAndListsComeBackFromThePool) {
    console->ShowCampCommandsTab();
    ASSERT_EQ(console->ActiveEntries().size(), 27u);
    auto entry = console->ActiveEntries()[7];
    EXPECT_EQ(entry->Label(), "[Лагерь] Улучшить уровень Романа");
    entry->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(Input().GetText(), "hero_upgrade_level Roman_UpgradesList");
    EXPECT_EQ(console->OutputText(), "Подготовлена команда: hero_upgrade_level Roman_UpgradesList\n");

    auto entryTemplate = assets.Load<Engine::ObjectTemplate>("Templates/Entry.json");
    const int made = Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(entryTemplate.get());
    console->ShowOtherCommandsTab();
    console->ShowCampCommandsTab();
    EXPECT_EQ(Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(entryTemplate.get()), made) << "no new entries";
}

TEST_F(DebugConsoleTest, TheScenesListNamesTheBuildsScenesAndASecondConsoleRemovesItself) {
    Engine::SceneManager::SetBuildList({{"Bootstrap", "Scenes/Bootstrap.json"}, {"Camp Hub", "Scenes/Camp Hub.json"}});
    console->ShowAppCommandsTab();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"load_scene Bootstrap", "load_scene Camp Hub"}));
    EXPECT_EQ(console->ActiveEntries()[1]->Label(), "[Сцена] Загрузить Camp Hub");

    auto second = MakeConsole();
    Step();
    EXPECT_EQ(DebugConsole::Instance(), console);
    EXPECT_FALSE(Engine::IsAlive(second));
}
