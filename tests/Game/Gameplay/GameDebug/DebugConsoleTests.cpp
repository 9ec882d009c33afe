/*
 * Tests the debug console from command registration to the lists, the input line and the output,
 * with one set of tests for builds that have the console and another for builds without it. In the
 * first, static objects declare a few test commands whose handlers record their calls in globals.
 * The fixture clears those globals and resets the registry before it makes a console, because a
 * new console registers the commands and logs the result. Tests then run lines directly, through
 * the input field or by pressed keys.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Gameplay/GameDebug/ConsoleRig.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Game/Gameplay/GameDebug/CommandRegistry.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay::GameDebug;

#if GAME_DEBUG_CONSOLE

namespace {

// The handlers are static functions without an object, so they leave their traces in globals,
// which the fixture clears before each test.
std::vector<CommandArgs> g_echoes;
std::vector<std::string> g_dups;
int g_changes = 0;

struct TestCommands {
    static void Echo(const CommandArgs& args) { g_echoes.push_back(args); }
    static void FirstDup(const CommandArgs&) { g_dups.push_back("first"); }
    static void SecondDup(const CommandArgs&) { g_dups.push_back("second"); }
    // It takes no arguments on purpose: registration must refuse this signature with a warning and
    // carry on.
    static void Bad() {}
    static void Throw(const CommandArgs&) {
        // Counted before the throw, so a test can tell that the command did run, and how often.
        ++g_changes;
        throw std::runtime_error("broken on purpose");
    }
};

// These objects declare their commands when they are constructed, before the tests run, and within
// a file that happens in order of definition. Moving a line changes the order of the list and
// which "dup" is the later one.
const ConsoleCommand s_echo{{"Test_Echo", "Echoes its arguments"}, "TestCommands", "Echo", &TestCommands::Echo};
const ConsoleCommand s_firstDup{{"dup", "first"}, "TestCommands", "FirstDup", &TestCommands::FirstDup};
const ConsoleCommand s_bad{{"bad", ""}, "TestCommands", "Bad", &TestCommands::Bad};
const ConsoleCommand s_secondDup{{"dup", ""}, "TestCommands", "SecondDup", &TestCommands::SecondDup};
const ConsoleCommand s_throw{{"test_throw", "Throws"}, "TestCommands", "Throw", &TestCommands::Throw};

// The game's own commands come first: their library's declarations run before this program's.
constexpr std::size_t GAME_COMMANDS = 30;

class DebugConsoleTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_echoes.clear();
        g_dups.clear();
        g_changes = 0;
        // The reset must come before the console is made, so that it registers the commands anew
        // and its messages land in this test's log.
        CommandRegistry::Reset();
        console = rig.MakeConsole();
    }

    Engine::GameObject& Panel() { return ConsoleTesting::ConsoleRig::Panel(*console); }
    Modules::BaseUI::BaseButton& Open() { return ConsoleTesting::ConsoleRig::Open(*console); }
    Engine::UI::InputField& Input() { return ConsoleTesting::ConsoleRig::Input(*console); }
    std::vector<std::string> Lines() { return ConsoleTesting::ConsoleRig::Lines(*console); }

    ConsoleTesting::ConsoleRig rig;
    // A reference into the rig, so it has to be declared after it.
    Engine::AssetDatabase& assets = rig.assets;
    std::shared_ptr<DebugConsole> console;
};

} // namespace

TEST_F(DebugConsoleTest, AFreshConsoleRegistersItsCommandsAndStartsHiddenWithTheOtherCommandsListed) {
    ASSERT_TRUE(console);
    EXPECT_EQ(DebugConsole::Instance(), console);
    // Five commands are declared here and Bad is refused, which leaves 4 registrations. The list
    // below has only 3 more than the game's own, as the two "dup" share one entry.
    EXPECT_TRUE(log->Contains("[DebugConsole] Регистрация завершена. Всего команд: " + std::to_string(GAME_COMMANDS + 4)));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning,
                              "[DebugConsole] Метод TestCommands.Bad не зарегистрирован: неверная сигнатура (ожидается string[] аргумент)"));
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_TRUE(Open().GameObject()->ActiveSelf());
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().front(), "set_fps 60");
    EXPECT_EQ(Lines().back(), "add_hero_to_squad Lisa_UpgradesList");

    console->ShowCommandsTab();
    const std::vector<std::string> words = Lines();
    ASSERT_EQ(words.size(), GAME_COMMANDS + 3);
    EXPECT_EQ(words.front(), "start_from_sub_quest");
    EXPECT_EQ(words[GAME_COMMANDS - 1], "complete_mission");
    EXPECT_EQ(std::vector<std::string>(words.begin() + GAME_COMMANDS, words.end()), (std::vector<std::string>{"test_echo", "dup", "test_throw"}))
        << "the later dup keeps the first one's place";
    // Declared as "Test_Echo", the word is kept in lower case.
    EXPECT_EQ(console->ActiveEntries()[GAME_COMMANDS]->Label(), "[Command] test_echo — Echoes its arguments");
    // The later "dup" replaces the description too, so its empty text stands here instead of
    // "first".
    EXPECT_EQ(console->ActiveEntries()[GAME_COMMANDS + 1]->Label(), "[Command] dup — ");
}

TEST_F(DebugConsoleTest, ALineIsAWordInAnyCaseAndItsArgumentsSplitOnSingleSpaces) {
    struct Case {
        // The ends are trimmed first and the rest is split at each single space, so "test_echo  x"
        // gives the word, an empty argument and "x". A bare word makes one call without arguments,
        // and a blank line makes none.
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
    // The newest line stands at the front, so the text must start with it. The message names the
    // word in lower case and leaves out the argument "Now".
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
    // The key is released for a frame so that setting it again counts as a new press.
    devices.SetPressed("<Keyboard>/enter", false);
    Step();

    // Toggled off in the same frame: the console is hidden when Return is read.
    Input().SetText("test_echo late");
    devices.SetPressed("<Keyboard>/backquote", true);
    devices.SetPressed("<Keyboard>/enter", true);
    Step();
    EXPECT_FALSE(Panel().ActiveSelf()) << "toggled off first";
    EXPECT_TRUE(Open().IsInteractable());
    // Still the one call from before: the late line did not run and stays in the input.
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
    // Hiding did not clear the input, so the line refused a moment ago is still there and runs on
    // the next press, this time with the numpad key.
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
    // The click puts the command in the input and reports it as prepared; running it is left to
    // the user.
    entry->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(Input().GetText(), "hero_upgrade_level Roman_UpgradesList");
    EXPECT_EQ(console->OutputText(), "Подготовлена команда: hero_upgrade_level Roman_UpgradesList\n");

    // The pool counts by template pointer, so the template is loaded from the same database the
    // console uses.
    auto entryTemplate = assets.Load<Engine::ObjectTemplate>("Templates/Entry.json");
    // Both lists have been shown once by now, so switching between them again has enough pooled
    // entries and the count must not grow.
    const int made = Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(entryTemplate.get());
    console->ShowOtherCommandsTab();
    console->ShowCampCommandsTab();
    EXPECT_EQ(Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(entryTemplate.get()), made) << "no new entries";
}

TEST_F(DebugConsoleTest, TheScenesListNamesTheBuildsScenesAndASecondConsoleRemovesItself) {
    // The build list is set after the console was made, so the tab has to read it when it is
    // shown. A scene name with a space goes into the line whole.
    Engine::SceneManager::SetBuildList({{"Bootstrap", "Scenes/Bootstrap.json"}, {"Camp Hub", "Scenes/Camp Hub.json"}});
    console->ShowAppCommandsTab();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"load_scene Bootstrap", "load_scene Camp Hub"}));
    EXPECT_EQ(console->ActiveEntries()[1]->Label(), "[Сцена] Загрузить Camp Hub");

    auto second = rig.MakeConsole();
    Step();
    EXPECT_EQ(DebugConsole::Instance(), console);
    // The test still holds a pointer to the second console, so it asks whether the object is alive
    // instead of testing for null.
    EXPECT_FALSE(Engine::IsAlive(second));
}

TEST_F(DebugConsoleTest, ACommandThatThrowsIsReportedAndLeavesTheLineInTheInput) {
    console->Show();
    Input().SetText("Test_Throw now");
    // Runs the input's line directly, without a key press or a frame.
    console->ExecuteEnteredCommand();
    EXPECT_EQ(g_changes, 1);
    EXPECT_EQ(ConsoleTesting::ConsoleRig::Output(*console).front(), "[test_throw] broken on purpose");
    EXPECT_EQ(Input().GetText(), "Test_Throw now") << "kept for another try";

    Input().SetText("test_echo after");
    console->ExecuteEnteredCommand();
    EXPECT_EQ(g_echoes, (std::vector<CommandArgs>{{"after"}})) << "the console stays usable";
    EXPECT_EQ(Input().GetText(), "");
}

TEST_F(DebugConsoleTest, TheOutputKeepsTheNewestTwoHundredLines) {
    // Of 250 lines the newest 200 stay, which are 51 to 250.
    for (int i = 1; i <= 250; ++i) console->Log("line " + std::to_string(i));
    auto lines = ConsoleTesting::ConsoleRig::Output(*console);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(DebugConsole::MAX_OUTPUT_LINES));
    EXPECT_EQ(lines.front(), "line 250");
    EXPECT_EQ(lines.back(), "line 51");

    // Its two lines push out 51 and 52, so 53 is now the last. They keep their own order, although
    // messages are listed newest first.
    console->Log("two\nlines"); // a message of two lines counts as two
    lines = ConsoleTesting::ConsoleRig::Output(*console);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0], "two");
    EXPECT_EQ(lines[1], "lines");
    EXPECT_EQ(lines.back(), "line 53");
}

#else

// A player build: no command exists and a console removes itself at once.
class DebugConsoleTest : public EngineTesting::EngineTest {};

TEST_F(DebugConsoleTest, APlayerBuildRegistersNoCommandAndTheConsoleRemovesItself) {
    CommandRegistry::Reset();
    CommandRegistry::RegisterAll();
    EXPECT_TRUE(CommandRegistry::Commands().empty());
    EXPECT_TRUE(log->Contains("[DebugConsole] Регистрация завершена. Всего команд: 0"));
    // The log is compared as a whole below, so the registration message has to go first.
    log->Clear();

    ConsoleTesting::ConsoleRig rig;
    auto console = rig.MakeConsole();
    ASSERT_TRUE(console) << "the console is still a known type, so scenes holding one load";
    // The object is taken before the step, because the console removes it during that frame.
    auto object = console->GameObject();
    Step();
    EXPECT_FALSE(Engine::IsAlive(object));
    EXPECT_EQ(DebugConsole::Instance(), nullptr);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[DebugConsole] This build has no console; DebugConsoleCanvas is removed"}));
    // With no commands registered the call has no effect, and the frame rate stays at -1 instead
    // of becoming 30.
    CommandRegistry::Execute("set_fps", {"30"});
    EXPECT_EQ(Engine::Time::TargetFrameRate(), -1);
}

#endif
