/*
 * Drives the notes tab without a scene: notes are unlocked in the service, the presenter builds
 * category and note cards from JSON templates, and clicks on the cards open notes in the info
 * panel. The service holds which notes are unlocked and new, the configuration list decides the
 * order of the cards, and the marks on the cards must follow the service's flags. ShowNotes builds
 * the cards and HideNotes gives them back, so the tests look at cards between these two calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Meta/Notes/CategoryNoteViewPresenter.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;

// A "$ref" points to the object or component with the same "$id", which may come later in the
// text. The object name "Mark" matters too, since the helpers below find children by name.
const char* CATEGORY_CARD = R"({"name": "Category", "components": [{"$type": "Engine::UI::Button"},
    {"$type": "Game::Meta::CategoryNoteCardView", "isNewView": {"$ref": "mark"}, "isNewText": {"$ref": "markText"},
     "nameText": {"$ref": "name"}}],
  "children": [{"name": "Mark", "$id": "mark", "components": [{"$type": "Engine::UI::Text", "$id": "markText"}]},
               {"name": "Name", "components": [{"$type": "Engine::UI::Text", "$id": "name"}]}]})";

// Here the mark is a bare object without a Text, so TextOf can be used on "Title" but not on
// "Mark".
const char* NOTE_CARD = R"({"name": "Note", "components": [{"$type": "Engine::UI::Button"},
    {"$type": "Game::Meta::NoteCardView", "titleText": {"$ref": "title"}, "isNewView": {"$ref": "mark"}}],
  "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
               {"name": "Mark", "$id": "mark"}]})";

// Derives the text keys from the id: "zeta" gives "Note.zeta", "Note.zeta.Text" and "Place.zeta",
// the keys for which SetUp loads texts.
std::shared_ptr<NoteConfig> Note(const std::string& id) {
    auto note = std::make_shared<NoteConfig>();
    note->Id = id;
    note->Name_LocalizationKey = "Note." + id;
    note->Description_LocalizationKey = "Note." + id + ".Text";
    note->Location_LocalizationKey = "Place." + id;
    return note;
}

// Keeps the ids in the order given, which is the order the cards are expected in.
std::shared_ptr<NoteCategoryConfig> Category(const std::string& key, std::vector<std::string> ids) {
    auto category = std::make_shared<NoteCategoryConfig>();
    category->Category_LocalizationKey = key;
    for (const auto& id : ids) category->Notes.push_back(Note(id));
    return category;
}

// Throws when no child has the name, so a misspelt name ends the test with a message. The child
// found must carry a Text, because the component is dereferenced at once.
Engine::UI::Text& TextOf(const std::shared_ptr<Engine::GameObject>& root, const std::string& child) {
    for (const auto& object : root->ChildObjects())
        if (object->Name() == child) return *object->GetComponent<Engine::UI::Text>();
    throw std::runtime_error("no child " + child);
}

// Reads the child's own active flag. A card without a "Mark" child also gives false.
bool MarkShown(const std::shared_ptr<Engine::GameObject>& root) {
    for (const auto& object : root->ChildObjects())
        if (object->Name() == "Mark") return object->ActiveSelf();
    return false;
}

// The notes tab over a list whose categories and notes are deliberately not in id order.
class NotesJournalTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.New": {"English": "New"}, "Category.Letters": {"English": "Letters"}, "Category.Diaries": {"English": "Diaries"},
            "Note.zeta": {"English": "Zeta"}, "Note.zeta.Text": {"English": "Z text"}, "Place.zeta": {"English": "Farm"}}})",
                                                               "test"));
        auto list = std::make_shared<NoteConfigList>();
        // No test unlocks gamma, so Category.Empty must never get a card. Placing it between the
        // other two shows that a skipped category does not disturb the order of the rest.
        list->Configs = {Category("Category.Letters", {"zeta", "beta"}), Category("Category.Empty", {"gamma"}),
                         Category("Category.Diaries", {"alpha", "delta"})};
        service = std::make_shared<NoteService>();
        service->SetNoteConfigList(list);
        // Called by hand, as there is no scene here to start the service.
        service->OnInit();

        auto categoryTemplate = std::make_shared<Engine::ObjectTemplate>();
        categoryTemplate->SetRoot(Engine::Json::parse(CATEGORY_CARD));
        auto noteTemplate = std::make_shared<Engine::ObjectTemplate>();
        noteTemplate->SetRoot(Engine::Json::parse(NOTE_CARD));
        auto infoObject = Engine::GameObject::Create("Info");
        info = infoObject->AddComponent<NoteCardInfoView>();
        content = Engine::GameObject::Create("Content")->AddComponent<Engine::UI::Text>();
        place = Engine::GameObject::Create("Place")->AddComponent<Engine::UI::Text>();
        info->ContentText = content;
        info->PlaceText = place;
        container = Engine::GameObject::Create("List")->AddComponent<Engine::RectTransform>();
        presenter = std::make_shared<CategoryNoteViewPresenter>();
        presenter->SetTemplates(categoryTemplate, noteTemplate, info);
        presenter->SetNoteService(service);
        presenter->SetNoteConfigList(list);
        // Comes last, when the templates, the panel, the service and the list are all in place.
        presenter->Construct(container);
    }
    void TearDown() override {
        // Runs after each test, also when no card was built or the tab is already hidden, so
        // HideNotes has to accept an empty tab.
        presenter->HideNotes();
        presenter.reset();
        // The localization is a single shared instance; without the reset these texts would stay
        // loaded for later tests.
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    // Flattens the tab into one line per category, such as "Letters: zeta beta", so that one
    // comparison covers the categories, their notes and both orders.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& view : presenter->CategoryViews()) {
            std::string entry = view->Category() + ":";
            for (const auto& card : view->NoteCardViews()) entry += " " + card->Data()->Id();
            names.push_back(entry);
        }
        return names;
    }

    std::shared_ptr<NoteService> service;
    std::shared_ptr<NoteCardInfoView> info;
    std::shared_ptr<Engine::UI::Text> content, place;
    std::shared_ptr<Engine::RectTransform> container;
    std::shared_ptr<CategoryNoteViewPresenter> presenter;
};

TEST_F(NotesJournalTest, WithoutUnlockedNotesTheTabHasNoCardsAndNoPanel) {
    EXPECT_FALSE(info->IsShow());
    presenter->ShowNotes();
    EXPECT_TRUE(presenter->CategoryViews().empty());
    EXPECT_FALSE(info->IsShow());
}

TEST_F(NotesJournalTest, CardsFollowTheConfigurationOrderAndOnlyCategoriesWithUnlockedNotes) {
    // The unlock order differs from the configured order in both categories: beta comes before
    // zeta, and delta before alpha. Sorting by id would put beta before zeta as well, so the
    // expected line fits the configuration alone.
    for (const char* id : {"delta", "beta", "alpha", "zeta"}) service->UnlockNote(id);
    presenter->ShowNotes();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Letters: zeta beta", "Diaries: alpha delta"}));
    EXPECT_GT(Engine::UI::LayoutRebuilder::RebuildCount(container), 0);
    EXPECT_EQ(presenter->CategoryViews()[0]->GameObject()->Transform()->Parent(), container);

    // The first category opens with its first note: the note is read, the others stay new.
    EXPECT_TRUE(info->IsShow());
    EXPECT_EQ(content->GetText(), "Z text");
    EXPECT_EQ(place->GetText(), "Farm");
    EXPECT_FALSE(service->GetUnlockedNotes().at("zeta")->IsNew);
    // Beta sits in the opened category and its card is visible, but showing a card does not count
    // as reading the note.
    EXPECT_TRUE(service->GetUnlockedNotes().at("beta")->IsNew);
    EXPECT_TRUE(service->GetUnlockedNotes().at("alpha")->IsNew);
    const auto& letters = presenter->CategoryViews()[0];
    const auto& diaries = presenter->CategoryViews()[1];
    EXPECT_TRUE(letters->NoteCardViews()[1]->GameObject()->ActiveSelf());
    EXPECT_FALSE(diaries->NoteCardViews()[0]->GameObject()->ActiveSelf());  // unselected: hidden
    EXPECT_FALSE(MarkShown(letters->NoteCardViews()[0]->GameObject()));
    EXPECT_TRUE(MarkShown(letters->NoteCardViews()[1]->GameObject()));
    EXPECT_EQ(TextOf(letters->NoteCardViews()[0]->GameObject(), "Title").GetText(), "Zeta");
}

TEST_F(NotesJournalTest, ACategorysMarkStaysOnWhileAnyOfItsNotesIsNew) {
    // Delta stays locked, which leaves alpha as the single card under Diaries.
    for (const char* id : {"zeta", "beta", "alpha"}) service->UnlockNote(id);
    presenter->ShowNotes();
    const auto letters = presenter->CategoryViews()[0];
    const auto diaries = presenter->CategoryViews()[1];
    EXPECT_TRUE(MarkShown(letters->GameObject()));  // beta is still new
    EXPECT_EQ(TextOf(letters->GameObject(), "Mark").GetText(), "New");
    EXPECT_TRUE(MarkShown(diaries->GameObject()));

    // Beta was the last new note in Letters, so one click must clear three things: the service's
    // flag, the category's mark and the mark on the note's card.
    letters->NoteCardViews()[1]->Click();
    EXPECT_FALSE(service->GetUnlockedNotes().at("beta")->IsNew);
    EXPECT_FALSE(MarkShown(letters->GameObject()));
    EXPECT_FALSE(MarkShown(letters->NoteCardViews()[1]->GameObject()));

    // Selecting a category also hides the note cards of the one selected before.
    diaries->Click();  // its only note opens at once
    EXPECT_FALSE(letters->NoteCardViews()[0]->GameObject()->ActiveSelf());
    EXPECT_TRUE(diaries->NoteCardViews()[0]->GameObject()->ActiveSelf());
    EXPECT_FALSE(service->GetUnlockedNotes().at("alpha")->IsNew);
    EXPECT_FALSE(MarkShown(diaries->GameObject()));
}

TEST_F(NotesJournalTest, HidingTheTabReturnsEveryCardAndAReopenBuildsThemAgain) {
    service->UnlockNote("alpha");
    presenter->ShowNotes();
    // Copies the pointer, because HideNotes empties the list and the card is still examined
    // afterwards.
    const auto first = presenter->CategoryViews()[0];
    presenter->HideNotes();
    EXPECT_TRUE(presenter->CategoryViews().empty());
    EXPECT_FALSE(info->IsShow());
    EXPECT_FALSE(first->GameObject()->ActiveSelf());  // parked in the pool
    presenter->ShowNotes();
    presenter->ShowNotes();  // shown twice: the first set goes back first
    // If the second ShowNotes did not clear the first set, Diaries would appear twice and the size
    // would be 2.
    ASSERT_EQ(presenter->CategoryViews().size(), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Diaries: alpha"}));
}

} // namespace
