/*
 * Checks how marked-up localisation texts become dialog records and how a manager plays those
 * records on two panels. DialogTest owns the character records and rebuilds the localisation
 * table, and its tests call the parser directly and compare phrases or error messages.
 * DialogManagerTest adds a manager with its "Dialog" and "AutoDialog" panels, and collects start
 * and end notifications in one list so that their order can be compared. A text has to be loaded
 * with SetTexts before its key is parsed or started. After that, button calls or simulated time
 * steps move the dialog on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;
using Engine::LogLevel;

std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name);
}

class DialogTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        characters = std::make_shared<AllCharactersDialogsDataConfig>();
        // Roman is the one character with an extra portrait, so "Roman@smile" resolves while
        // "Roman@grin" has to fail.
        AddCharacter("Roman", "Character.Roman", {{"smile", MakeSprite("Roman.smile")}});
        AddCharacter("Lisa", "Character.Lisa", {});
        // The manager's error phrase uses this character's portrait. SetTexts gives it no name
        // text, and the error phrase shows "Error" as the name instead.
        AddCharacter("Transmitter", "Character.Transmitter", {});
        SetTexts({});
    }
    void TearDown() override {
        // The localisation table belongs to a process-wide instance, so without this reset its
        // texts would outlive the test.
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    // The sprite names are derived from the id, for example "Lisa.dialog" and "Lisa.auto". A test
    // can therefore tell from the name alone whose portrait was chosen and for which kind of
    // dialog.
    void AddCharacter(const std::string& id, const std::string& nameKey,
                      std::map<std::string, std::shared_ptr<Engine::Sprite>> additional) {
        auto character = std::make_shared<CharacterDialogDataConfig>();
        character->Id = id;
        character->Name_LocalizationKey = nameKey;
        character->DialogAvatar = MakeSprite(id + ".dialog");
        character->AutoDialogAvatar = MakeSprite(id + ".auto");
        for (auto& [key, sprite] : additional) character->AdditionalAvatars[key] = sprite;
        characters->CharactersDialogsData[id] = character;
    }

    // The localisation table: the character names and the given dialog texts.
    void SetTexts(const std::map<std::string, std::string>& texts) {
        // Built anew on each call with the character names included, so a test passes only its own
        // dialog texts. Indexing a missing key of a json object creates it, which is why the
        // nested entries need no setup.
        nlohmann::json table{{"Languages", {"English"}}, {"Texts", nlohmann::json::object()}};
        table["Texts"]["Character.Roman"]["English"] = "Roman";
        table["Texts"]["Character.Lisa"]["English"] = "Лиза";
        for (const auto& [key, text] : texts) table["Texts"][key]["English"] = text;
        // A fatal assertion needs a function that returns void, and it leaves only this helper;
        // the calling test continues.
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(table.dump(), "test"));
    }

    // Loads the text under one fixed key and parses it straight away, without a manager. The
    // result is "Fine" or the complete error message, which is why the expected errors begin with
    // "Dialog.Test".
    std::string Parse(const std::string& text, DialogData& data) {
        SetTexts({{"Dialog.Test", text}});
        return DialogManager::TryParseDialog("Dialog.Test", *characters, data);
    }

    std::shared_ptr<AllCharactersDialogsDataConfig> characters;
};

// One accepted text with its expected record. The type is the part before the first "<"; it stays
// empty when the text has no "<", and that still counts as success.
struct ParseCase {
    std::string text;
    std::string type;
    // "<avatar>|<transmitter>|<name>|<phrase>" per phrase.
    std::vector<std::string> phrases;
};

// Flattens a phrase to one line, such as "Lisa.dialog|T|Лиза|Приём" for "<Lisa#>Приём". Comparing
// vectors of these lines checks the count, order and content of the phrases at once, and a
// mismatch prints readably.
std::string Describe(const PhraseData& phrase) {
    return (phrase.Avatar ? phrase.Avatar->Name() : std::string("none")) + "|" + (phrase.Transmitter ? "T" : "-") + "|" + phrase.Name +
           "|" + phrase.Phrase;
}

TEST_F(DialogTest, TextsParseIntoPhrasesWithTheirPortraitsNamesAndRadioFlags) {
    const std::vector<ParseCase> cases = {
        {"Dialog<Roman@>Hi there<Lisa#>Приём<Roman@smile>Ok",
         "Dialog",
         {"Roman.dialog|-|Roman|Hi there", "Lisa.dialog|T|Лиза|Приём", "Roman.smile|-|Roman|Ok"}},
        // A phrase without ">" keeps the portrait but speaks under its own name; line feeds go.
        {"Dialog<Roman@>Hi\n<Lisa@Hello\n", "Dialog", {"Roman.dialog|-|Roman|Hi", "Roman.dialog|-|Лиза|Hello"}},
        // CRLF line ends read exactly as LF ones; a lone carriage return is a letter.
        {"Dialog\r\n<Roman@>Hi\r\n<Lisa@Hello\r\n", "Dialog", {"Roman.dialog|-|Roman|Hi", "Roman.dialog|-|Лиза|Hello"}},
        {"Dialog<Roman@>Hi\rthere", "Dialog", {"Roman.dialog|-|Roman|Hi\rthere"}},
        {"AutoDialog<Lisa@>Run!", "AutoDialog", {"Lisa.auto|-|Лиза|Run!"}},
        // A last "<" is a letter; a trailing selection without text is dropped.
        {"Dialog<Roman@>Hi<", "Dialog", {"Roman.dialog|-|Roman|Hi<"}},
        {"Dialog<Roman@>Hi<Lisa@", "Dialog", {"Roman.dialog|-|Roman|Hi"}},
        {"Dialog<", "Dialog", {}},
        {"Just a line", "", {}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        // A fresh record per case, so phrases of an earlier text cannot satisfy a later one.
        DialogData data;
        EXPECT_EQ(Parse(c.text, data), "Fine") << c.text;
        EXPECT_EQ(data.DialogType, c.type) << c.text;
        std::vector<std::string> phrases;
        for (const auto& phrase : data.Phrases) phrases.push_back(Describe(phrase));
        EXPECT_EQ(phrases, c.phrases) << c.text;
    }
}

TEST_F(DialogTest, FaultyTextsGiveTheErrorWithBufferAndPositionAndAnEmptyRecord) {
    // The number in brackets counts the characters read so far, including the one that raised the
    // error. In "Dialog<Roman@>Hi @there" the header and selection take 14, "Hi " makes 17 and the
    // second "@" is the 18th. The text after "Char:" is what had been collected since the last
    // mark, so it is empty when two marks touch. An unknown id closed by ">" carries the dialog
    // key a second time.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Talk<Roman@>Hi", "Incorrect dialog key: Talk\n\n(Char: Talk [5])\n"},
        {"Dialog<Roman@>Hi @there", "Incorrect character key: Hi \n\n(Char: Hi  [18])\n"},
        {"Dialog<Roman@>", "Last phrase is empty!\n\n(Char:  [14])\n"},
        {"Dialog<Roman@>Hi<Roman@><Roman@>Yo", "One of the phrases is empty!\n\n(Char:  [25])\n"},
        {"Dialog<Roman@Hello<Lisa@>x", "Incorrect additional avatar key: <Roman@Hello>\n\n(Char: Hello [19])\n"},
        {"Dialog<Roman@grin>Hi", "Incorrect additional avatar key: <Roman@grin>\n\n(Char: grin [18])\n"},
        {"Dialog<Hello<", "Cant get CharacterDialogDataConfig by id: Hello\n\n(Char: Hello [13])\n"},
        {"Dialog<smile>Hi", "Dialog.Test\nCant get CharacterDialogDataConfig by id: smile\n\n(Char: smile [13])\n"},
    };
    for (const auto& [text, error] : cases) {
        DialogData data;
        // A leftover value shows that a failed parse clears the record instead of leaving it as it
        // was.
        data.DialogType = "stale";
        const std::string message = Parse(text, data);
        EXPECT_EQ(message, "Dialog.Test\n\n" + error) << text;
        // The returned message and the logged one have to be identical.
        EXPECT_TRUE(log->Contains(LogLevel::Error, message)) << text;
        EXPECT_EQ(data.DialogType, "") << text;
        EXPECT_TRUE(data.Phrases.empty()) << text;
    }
    DialogData data;
    // A missing key fails before any text is read, so the message has neither the key prefix nor a
    // position.
    EXPECT_EQ(DialogManager::TryParseDialog("Dialog.Missing", *characters, data), "Can't find localization key: Dialog.Missing");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find localization key: Dialog.Missing"));
}

// Adds a manager and two panels to the parsing fixture. The panels' texts and images are kept as
// members, so tests can read what the player would see.
class DialogManagerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The scope lasts until SetUp ends, so the manager receives its characters and views while
        // it is still open.
        Engine::ConstructionScope scope;
        dialogView = MakePanel("Dialog", dialogName, dialogPhrase, dialogAvatar, dialogRadio);
        autoView = MakePanel("AutoDialog", autoName, autoPhrase, autoAvatar, autoRadio);
        manager = Engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        manager->SetCharacters(characters);
        manager->SetDialogViews(dialogView, autoView);
        // Both handlers write to the same list, which makes the order between an end and the next
        // start visible.
        manager->OnDialogStart.Subscribe([this](std::string key) { events.push_back("start " + key); });
        manager->OnDialogEnd.Subscribe([this](std::string key) { events.push_back("end " + key); });
    }

    // Builds one panel and hands its four parts back through the reference parameters, since the
    // tests read the texts and images directly. The last image is the one used for phrases marked
    // with "#".
    std::shared_ptr<DialogView> MakePanel(const std::string& name, std::shared_ptr<Engine::UI::Text>& nameText,
                                          std::shared_ptr<Engine::UI::Text>& phraseText, std::shared_ptr<Engine::UI::Image>& avatar,
                                          std::shared_ptr<Engine::UI::Image>& radio) {
        auto object = Engine::GameObject::Create(name);
        auto view = object->AddComponent<DialogView>();
        view->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        nameText = Engine::GameObject::Create(name + ".Name")->AddComponent<Engine::UI::Text>();
        phraseText = Engine::GameObject::Create(name + ".Phrase")->AddComponent<Engine::UI::Text>();
        avatar = Engine::GameObject::Create(name + ".Avatar")->AddComponent<Engine::UI::Image>();
        radio = Engine::GameObject::Create(name + ".Radio")->AddComponent<Engine::UI::Image>();
        view->SetNameText(nameText);
        view->SetPhraseText(phraseText);
        view->SetAvatarImage(avatar);
        view->SetTransmitterAvatarImage(radio);
        return view;
    }

    std::shared_ptr<DialogManager> manager;
    std::shared_ptr<DialogView> dialogView, autoView;
    std::shared_ptr<Engine::UI::Text> dialogName, dialogPhrase, autoName, autoPhrase;
    std::shared_ptr<Engine::UI::Image> dialogAvatar, dialogRadio, autoAvatar, autoRadio;
    std::vector<std::string> events;
};

TEST_F(DialogManagerTest, PhrasesAdvanceOneByOneAndTheLastAdvanceClosesTheDialog) {
    SetTexts({{"Dialog.A", "Dialog<Roman@>One<Lisa#>Two"}});
    EXPECT_EQ(DialogManager::Instance(), manager);
    manager->StartDialog("Dialog.A");
    EXPECT_EQ(events, (std::vector<std::string>{"start Dialog.A"}));
    EXPECT_TRUE(manager->IsDialogOpen());
    EXPECT_EQ(dialogName->GetText(), "Roman");
    EXPECT_EQ(dialogPhrase->GetText(), "One");
    EXPECT_EQ(dialogAvatar->Sprite()->Name(), "Roman.dialog");
    EXPECT_TRUE(dialogAvatar->Enabled());
    EXPECT_FALSE(dialogRadio->Enabled());

    dialogView->NextPhrase_Button();
    EXPECT_EQ(dialogPhrase->GetText(), "Two");
    // The radio image takes the same dialog portrait the normal image would show. Exactly one of
    // the two is enabled for a phrase.
    EXPECT_EQ(dialogRadio->Sprite()->Name(), "Lisa.dialog");
    EXPECT_TRUE(dialogRadio->Enabled());
    EXPECT_FALSE(dialogAvatar->Enabled());
    // Showing the last phrase is not enough: the dialog counts as shown once it has closed.
    EXPECT_FALSE(manager->IsDialogShowed("Dialog.A"));

    dialogView->NextPhrase_Button();
    EXPECT_FALSE(manager->IsDialogOpen());
    EXPECT_TRUE(manager->IsDialogShowed("Dialog.A"));
    EXPECT_EQ(events, (std::vector<std::string>{"start Dialog.A", "end Dialog.A"}));
    manager->CloseDialog();  // nothing open
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DialogManagerTest, ASecondManagerIsRefusedAsTheInstanceWhileTheFirstLives) {
    std::shared_ptr<DialogManager> second;
    {
        // The inner block ends the scope before the instance is checked, so the second manager is
        // fully set up by then.
        Engine::ConstructionScope scope;
        second = Engine::GameObject::Create("MoreDialogs")->AddComponent<DialogManager>();
    }
    EXPECT_EQ(DialogManager::Instance(), manager);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "A second DialogManager was created; the first one stays the instance"));
    // Destroying the refused manager must not clear the instance, as that still belongs to the
    // first one.
    Engine::DestroyImmediate(second->GameObject());
    EXPECT_EQ(DialogManager::Instance(), manager);
    Engine::DestroyImmediate(manager->GameObject());
    // The fixture still holds a pointer to the manager here, so it is the destruction of the
    // object that clears the instance, not the release of the last pointer.
    EXPECT_EQ(DialogManager::Instance(), nullptr);
}

TEST_F(DialogManagerTest, StartingADialogEndsTheOpenOneFirst) {
    // The two texts use different panels, so the switch also has to work from one view to the
    // other.
    SetTexts({{"Dialog.A", "Dialog<Roman@>One"}, {"Dialog.B", "AutoDialog<Lisa@>Two"}});
    manager->StartDialog("Dialog.A");
    manager->StartDialog("Dialog.B");
    EXPECT_EQ(events, (std::vector<std::string>{"start Dialog.A", "end Dialog.A", "start Dialog.B"}));
    // A dialog cut off by another one counts as shown, just like one read to its end.
    EXPECT_TRUE(manager->IsDialogShowed("Dialog.A"));
    EXPECT_EQ(autoPhrase->GetText(), "Two");
    EXPECT_EQ(autoAvatar->Sprite()->Name(), "Lisa.auto");
    autoView->SkipDialog_Button();
    EXPECT_EQ(events.back(), "end Dialog.B");
}

TEST_F(DialogManagerTest, AFaultyTextRunsAsTheTransmittersErrorPhraseAndCountsAsShown) {
    SetTexts({{"Dialog.Bad", "AutoDialog<Roman@>"}});
    manager->StartDialog("Dialog.Bad");
    // The parser leaves an empty record on failure, so this single phrase was put in by the
    // manager. Starting a faulty text thus still gives the player something to close.
    ASSERT_EQ(manager->CurrentDialogData().Phrases.size(), 1u);
    EXPECT_EQ(manager->CurrentDialogData().DialogType, "Dialog");  // the blocking panel
    EXPECT_EQ(dialogName->GetText(), "Error");
    // The position is 18 because "AutoDialog<Roman@>" has 18 characters and the fault is found at
    // its end.
    EXPECT_EQ(dialogPhrase->GetText(), "Dialog.Bad\n\nLast phrase is empty!\n\n(Char:  [18])\n");
    EXPECT_EQ(dialogAvatar->Sprite()->Name(), "Transmitter.auto");
    EXPECT_FALSE(manager->IsDialogShowed("Dialog.Bad"));
    dialogView->NextPhrase_Button();
    EXPECT_TRUE(manager->IsDialogShowed("Dialog.Bad"));
    EXPECT_EQ(events, (std::vector<std::string>{"start Dialog.Bad", "end Dialog.Bad"}));
}

TEST_F(DialogManagerTest, ATextWithoutPhrasesOpensAndClosesAtOnce) {
    SetTexts({{"Dialog.Empty", "no header at all"}});
    // A text without "<" parses as "Fine" with no phrases. With nothing to show the manager closes
    // at once, yet listeners still get a matching start and end.
    manager->StartDialog("Dialog.Empty");
    EXPECT_FALSE(manager->IsDialogOpen());
    EXPECT_TRUE(manager->IsDialogShowed("Dialog.Empty"));
    EXPECT_EQ(events, (std::vector<std::string>{"start Dialog.Empty", "end Dialog.Empty"}));
}

TEST_F(DialogManagerTest, TypingShowsALetterAtATimeAndTheFirstPressCompletesThePhrase) {
    // A letter every 0.1 s, then 0.5 s before the advance with no extra time per letter.
    dialogView->SetTyping(true, 0.1f);
    dialogView->SetAutoScroll(true, 0.0f, 0.5f);
    dialogView->Init();
    SetTexts({{"Dialog.A", "Dialog<Roman@>Дом<Roman@>Two"}});
    manager->StartDialog("Dialog.A");
    // The first letter appears at the start without waiting. The Cyrillic letters take two bytes
    // each in UTF-8, so typing has to move by characters and not by bytes.
    EXPECT_EQ(dialogPhrase->GetText(), "Д");
    EXPECT_TRUE(dialogView->IsTyping());
    Steps(5, 0.02f);
    EXPECT_EQ(dialogPhrase->GetText(), "До");

    dialogView->NextPhrase_Button();  // completes the phrase; no auto-advance for it
    EXPECT_EQ(dialogPhrase->GetText(), "Дом");
    EXPECT_FALSE(dialogView->IsTyping());
    // 1.2 s pass, well beyond the 0.5 s delay, to show that a phrase completed by hand waits for
    // the next press.
    Steps(60, 0.02f);
    EXPECT_EQ(dialogPhrase->GetText(), "Дом");

    dialogView->NextPhrase_Button();
    EXPECT_EQ(dialogPhrase->GetText(), "T");
    // 0.2 s bring the second and third letters, as "T" was there from the start.
    Steps(10, 0.02f);
    EXPECT_EQ(dialogPhrase->GetText(), "Two");
    EXPECT_TRUE(dialogView->IsTyping());  // one more wait after the last letter
    Steps(5, 0.02f);
    EXPECT_FALSE(dialogView->IsTyping());
    // 24 steps make 0.48 s, just short of the 0.5 s delay; the single step below reaches it.
    Steps(24, 0.02f);  // the delay after the phrase, then the advance closes it
    EXPECT_TRUE(manager->IsDialogOpen());
    Steps(1, 0.02f);
    EXPECT_FALSE(manager->IsDialogOpen());
}

TEST_F(DialogManagerTest, AutoAdvanceWaitsByTheLettersOfThePhrase) {
    // The wait is 0.2 s plus 0.1 s per letter: 0.5 s for "Hey" and 0.4 s for "Yo".
    autoView->SetAutoScroll(true, 0.1f, 0.2f);
    SetTexts({{"Dialog.A", "AutoDialog<Roman@>Hey<Roman@>Yo"}});
    manager->StartDialog("Dialog.A");
    Steps(24, 0.02f);  // 0.48 s of the 0.5 s
    EXPECT_EQ(autoPhrase->GetText(), "Hey");
    Steps(2, 0.02f);
    EXPECT_EQ(autoPhrase->GetText(), "Yo");
    // 21 steps are 0.42 s, enough for the 0.4 s of "Yo", and advancing past the last phrase closes
    // the dialog.
    Steps(21, 0.02f);
    EXPECT_FALSE(manager->IsDialogOpen());
    EXPECT_EQ(events.back(), "end Dialog.A");
}

} // namespace
