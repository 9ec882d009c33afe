/*
 * Checks the string table end to end: loading JSON, choosing a language, looking up and formatting
 * texts, and what is reported when any of that fails. The fixture loads a small table before a
 * test and wires two recorders to it, one for raised language changes and one for log messages.
 * Tests act on the table and then compare return values with both recorders, so a stray event or
 * message fails them as well. The last test leaves the fixture aside and loads the game's own
 * asset file.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"

using Engine::Localization;
using Engine::LogLevel;

namespace {

// The gaps are deliberate: English_dev has a text only for UI.Start, and the English
// UI.Broken_Format never closes its brace. The first language listed becomes the current one after
// a load.
const char* const TABLE = R"json({
  "Languages": ["English", "Russian", "English_dev"],
  "Texts": {
    "UI.Start": { "English": "Start", "Russian": "Начать", "English_dev": "START" },
    "UI.Version_Format": { "English": "Version {0}", "Russian": "Версия {0}" },
    "UI.Pair_Format": { "English": "{1} of {0} ({2})", "Russian": "{1} из {0} ({2})" },
    "UI.Broken_Format": { "English": "Level {0", "Russian": "Уровень {0}" },
    "UI.Empty": { "English": "", "Russian": "" }
  }
})json";

class LocalizationTest : public ::testing::Test {
protected:
    // The order matters. The sink is attached before the load, then cleared, so a test starts with
    // an empty log. The change handler is subscribed after the load, so _changes holds only what
    // the test itself causes.
    void SetUp() override {
        _table.Reset();
        Engine::Log::AddSink(_log);
        ASSERT_TRUE(_table.LoadText(TABLE, "test table"));
        _log->Clear();
        _table.OnLanguageChanged.Subscribe([this](const std::string& language) { _changes.push_back(language); });
    }
    // The sink is registered with the static Log, not with the fixture, so without this it would
    // go on receiving the messages of later tests.
    void TearDown() override { Engine::Log::RemoveSink(_log); }

    Localization _table;
    // Languages in the order they were raised, repeats included.
    std::vector<std::string> _changes;
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(LocalizationTest, TextsFollowTheCurrentLanguageAndEachSetRaisesTheChange) {
    EXPECT_EQ(_table.Languages(), (std::vector<std::string>{"English", "Russian", "English_dev"}));
    EXPECT_EQ(_table.CurrentLanguage(), "English");
    EXPECT_EQ(_table.GetText("UI.Start"), "Start");
    // A text that exists but is empty comes back as "", not as the key.
    EXPECT_EQ(_table.GetText("UI.Empty"), "");

    EXPECT_TRUE(_table.SetCurrentLanguage("Russian"));
    EXPECT_EQ(_table.CurrentLanguage(), "Russian");
    EXPECT_EQ(_table.GetText("UI.Start"), "Начать");
    // Choosing the language that is already current succeeds and raises the event again, hence two
    // equal entries.
    EXPECT_TRUE(_table.SetCurrentLanguage("Russian"));
    EXPECT_EQ(_changes, (std::vector<std::string>{"Russian", "Russian"}));

    // A refused language leaves the current one in place and raises no event; its message is the
    // only one logged so far.
    EXPECT_FALSE(_table.SetCurrentLanguage("German"));
    EXPECT_EQ(_table.CurrentLanguage(), "Russian");
    EXPECT_EQ(_changes.size(), 2u);
    EXPECT_EQ(_log->Messages(), std::vector<std::string>{"Localization: unknown language \"German\""});
}

TEST_F(LocalizationTest, AMissingTextGivesTheKeyAndOneWarningPerKey) {
    EXPECT_FALSE(_table.HasText("UI.Nothing"));
    EXPECT_EQ(_table.GetText("UI.Nothing"), "UI.Nothing");
    EXPECT_EQ(_table.GetText("UI.Nothing"), "UI.Nothing");
    // A missing key makes Format return the key too, with the argument unused and no further
    // warning.
    EXPECT_EQ(_table.Format("UI.Nothing", 3), "UI.Nothing");
    // English_dev lacks UI.Version_Format. The lookup gives the key and does not fall back to the
    // English text.
    EXPECT_TRUE(_table.SetCurrentLanguage("English_dev"));
    EXPECT_TRUE(_table.HasText("UI.Start"));
    EXPECT_FALSE(_table.HasText("UI.Version_Format"));
    EXPECT_EQ(_table.GetText("UI.Version_Format"), "UI.Version_Format");
    EXPECT_EQ(_table.GetText("UI.Version_Format"), "UI.Version_Format");
    // Five failed text requests leave two warnings, one per key. The wording tells a key absent
    // from the table from one without a text in the current language.
    EXPECT_EQ(_log->Messages(LogLevel::Warning),
              (std::vector<std::string>{"Localization: missing key \"UI.Nothing\"",
                                        "Localization: no text for \"UI.Version_Format\" in English_dev"}));
}

TEST_F(LocalizationTest, FormatPlacesPositionalArgumentsAndKeepsABrokenTextAsItIs) {
    EXPECT_EQ(_table.Format("UI.Version_Format", "1.4.2"), "Version 1.4.2");
    // The numbers choose the argument, not the order in the text: "{1} of {0} ({2})" takes "3"
    // first, then 10, then 0.5.
    EXPECT_EQ(_table.Format("UI.Pair_Format", 10, std::string("3"), 0.5f), "3 of 10 (0.5)");
    _table.SetCurrentLanguage("Russian");
    EXPECT_EQ(_table.Format("UI.Pair_Format", 10, 3, 1.25), "3 из 10 (1.25)");
    EXPECT_TRUE(_log->Entries().empty());

    _table.SetCurrentLanguage("English");
    // Both failures return the raw text and log an error, so the caller still has something to
    // show.
    EXPECT_EQ(_table.Format("UI.Broken_Format", 2), "Level {0");
    EXPECT_EQ(_table.Format("UI.Version_Format"), "Version {0}") << "too few arguments";
    const auto errors = _log->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests a prefix. What follows the
    // colon is left unchecked.
    EXPECT_EQ(errors[0].rfind("Localization: the text of \"UI.Broken_Format\" is not a valid format: ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("Localization: the text of \"UI.Version_Format\" is not a valid format: ", 0), 0u);
}

TEST_F(LocalizationTest, FormatsBeyondWhatTheTextsUseAreRefusedWithAWarning) {
    // One text to format with the arguments 1.5 and "x"; why is the end of the expected warning
    // and is null when the text is accepted.
    struct Case {
        const char* text;
        const char* result; // null: refused, the text is given as it is
        const char* why;
    };
    // Width and precision may be at most 100, so 101 is refused. The nested "{0:{1}}" is quoted
    // only up to its first closing brace. In the accepted texts, "{0:*^9}" centres the three
    // characters of 1.5 in nine, three stars a side, and "{{0}}" is an escape that prints {0}.
    const Case cases[] = {
        {"{0:>2000000000}", nullptr, "'{0:>2000000000}' asks for a width or precision above 100"},
        {"{0:.999999999f}", nullptr, "'{0:.999999999f}' asks for a width or precision above 100"},
        {"{0:101}", nullptr, "'{0:101}' asks for a width or precision above 100"},
        {"{}", nullptr, "'{}' is not a positional argument {0} to {99}"},
        {"{name}", nullptr, "'{name}' is not a positional argument {0} to {99}"},
        {"{0:{1}}", nullptr, "'{0:{1}' is not a number format"},
        {"{0:%Y}", nullptr, "'{0:%Y}' is not a number format"},
        {"{0:.}", nullptr, "'{0:.}' is not a number format"},
        {"{0:*^9}|{0:+08.2f}|{{0}}|{1:>3}", "***1.5***|+0001.50|{0}|  x", nullptr},
        {"{0:.1f} / {0:e} / {0:>6}", "1.5 / 1.500000e+00 /    1.5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is pasted into the JSON unescaped, so a case must not contain a quote or a
        // backslash.
        ASSERT_TRUE(_table.LoadText(std::string(R"({"Languages": ["English"], "Texts": {"T": {"English": ")") + c.text + "\"}}}",
                                    "test table"));
        _log->Clear();
        if (c.result == nullptr) {
            // Both arguments are passed even where the text uses one; a spare argument is no
            // error.
            EXPECT_EQ(_table.Format("T", 1.5, "x"), c.text);
            EXPECT_EQ(_log->Messages(LogLevel::Warning),
                      std::vector<std::string>{std::string("Localization: the text of \"T\" is refused as a format: ") + c.why});
        } else {
            EXPECT_EQ(_table.Format("T", 1.5, "x"), c.result);
            EXPECT_TRUE(_log->Entries().empty());
        }
    }
}

TEST_F(LocalizationTest, AMalformedTableIsReportedAndTheLoadedOneStays) {
    // Each pair is a table that must be refused and a fragment of the reason to be logged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "parse error"},
        {"[]", "the table is not a JSON object"},
        {R"({"Texts": {}})", "\"Languages\" is not a list of names"},
        {R"({"Languages": ["A", 1], "Texts": {}})", "\"Languages\" is not a list of names"},
        {R"({"Languages": [], "Texts": {}})", "the table has no languages"},
        {R"({"Languages": ["A", "A"], "Texts": {}})", "the language \"A\" is listed twice"},
        {R"({"Languages": ["A"]})", "\"Texts\" is not an object"},
        {R"({"Languages": ["A"], "Texts": {"k": "v"}})", "the entry \"k\" is not an object"},
        {R"({"Languages": ["A"], "Texts": {"k": {"B": "v"}}})", "the entry \"k\" names the unknown language \"B\""},
        {R"({"Languages": ["A"], "Texts": {"k": {"A": 5}}})", "the text of \"k\" in A is not a string"},
    };
    // Moving off the first language makes a failed load that resets the choice visible. The event
    // this raises is then dropped.
    _table.SetCurrentLanguage("Russian");
    _changes.clear();
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        _log->Clear();
        EXPECT_FALSE(_table.LoadText(json, "bad.json"));
        const auto errors = _log->Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "Could not read the localisation table bad.json: ";
        EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
        // The search begins after the prefix, so the reason must stand in the part that describes
        // the failure.
        EXPECT_NE(errors[0].find(reason, prefix.size()), std::string::npos) << errors[0];
    }
    // After ten refused loads the language, the texts and the language list are those from SetUp,
    // and no change was raised.
    EXPECT_EQ(_table.CurrentLanguage(), "Russian");
    EXPECT_EQ(_table.GetText("UI.Start"), "Начать");
    EXPECT_EQ(_table.Languages().size(), 3u);
    EXPECT_TRUE(_changes.empty());

    _log->Clear();
    EXPECT_FALSE(_table.LoadFile("/nonexistent/Localization.json"));
    EXPECT_EQ(_log->Messages(), std::vector<std::string>{
                                    "Could not read the localisation table /nonexistent/Localization.json: file not found"});
}

TEST_F(LocalizationTest, ALoadKeepsTheCurrentLanguageWhenTheNewTableHasIt) {
    _table.SetCurrentLanguage("Russian");
    _changes.clear();
    // Russian is second in this table, yet it stays current instead of the first entry, and no
    // change is raised.
    ASSERT_TRUE(_table.LoadText(R"({"Languages": ["German", "Russian"], "Texts": {"k": {"Russian": "к"}}})", "t"));
    EXPECT_EQ(_table.CurrentLanguage(), "Russian");
    EXPECT_TRUE(_changes.empty());
    EXPECT_EQ(_table.GetText("k"), "к");
    EXPECT_EQ(_table.GetText("UI.Start"), "UI.Start"); // the old table is gone

    // Russian is gone from this table, so the choice moves to German and the event is raised once.
    ASSERT_TRUE(_table.LoadText(R"({"Languages": ["German"], "Texts": {}})", "t"));
    EXPECT_EQ(_table.CurrentLanguage(), "German");
    EXPECT_EQ(_changes, std::vector<std::string>{"German"});
}

// Reads the real asset from the source tree. The language list is compared exactly, so adding a
// language to the asset means changing this test.
TEST(LocalizationAsset, TheShippedTableLoads) {
    Localization table;
    ASSERT_TRUE(table.LoadFile(std::string(GAME_SOURCE_DIR) + "/assets/" + std::string(Localization::TABLE_FILE)));
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(table.Format("UI.Version_Format", "1.0"), "Version 1.0");
    EXPECT_TRUE(table.HasText("UI.Continue"));
}
