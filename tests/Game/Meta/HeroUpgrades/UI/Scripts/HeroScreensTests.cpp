/*
 * Drives the hero roster, detail and level-up windows as a player would, through clicks and the
 * texts they leave on screen. The fixture adds a fourth hero and the hero configs to the shop
 * fixture's game, then builds the windows from one JSON template. The tests find objects by name,
 * press their buttons and compare the outcome with the hero, rank and storage data behind the
 * views. The last test needs no game data and builds a single stat row of its own.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomGenerator.h"
#include "Engine/UI/Slider.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/DetailHeroInfoView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroesView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroLevelView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/Items/ExpComponent.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatUIView.h"
#include "Game/_Dev/Shop/ShopTesting.h"
#include "Support/EngineTest.h"

using namespace ShopTesting;
using namespace Game::Meta::HeroUpgrades;

namespace {

inline const std::string FELIX = "Felix_UpgradesList";

// The id serves as both object name and $id, so a view can be wired to the text through $ref and
// TextOf can find it by name.
std::string Text(const char* id) { return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "Engine::UI::Text", "$id": ")" + id + R"("}]})"; }
// Both button components sit on one object; the views refer to the SimpleButton, which is also the
// one Press clicks.
std::string Button(const char* id) {
    return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": ")" + id + R"("}]})";
}
std::string Sprite(const char* name) { return std::string(R"({"name": ")") + name + R"("})"; }

// The roster strip, the selected-hero panel, the detail window and the level-up window.
std::string Screen() {
    // References may point forward and form a loop: the detail window names the level-up window,
    // which is declared later and names the detail window in turn. The ids n and v occur in both
    // row templates, each of which has a root of its own. Renaming an object here also breaks the
    // tests that look it up by name. The added-experience bar runs from 0 to 1, so its value is a
    // share of the level price.
    return R"({"name": "Heroes", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
      {"$type": "Game::Meta::HeroUpgrades::HeroesView", "canvasGroup": {"$ref": "group"}, "container": {"$ref": "strip"},
       "selectedHeroView": {"$ref": "selected"}, "classBackgroundImage": {"$ref": "background"},
       "tacticianBackground": )" + Sprite("Tactician") + R"(, "pyromantBackground": )" + Sprite("Pyromancer") + R"(,
       "techBackground": )" + Sprite("Tech") + R"(,
       "heroCardViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [
          {"$type": "Game::Meta::HeroUpgrades::HeroCardView", "nameText": {"$ref": "cardName"}, "icon": {"$ref": "avatar"},
           "scotch": {"$ref": "tape"}, "dirt": {"$ref": "smudge"}, "lockedView": [{"$ref": "lock"}]}],
          "children": [)" + Text("cardName") + R"(, {"name": "Avatar", "components": [{"$type": "Engine::UI::Image", "$id": "avatar"}]},
             {"name": "Lock", "components": [{"$type": "Modules::BaseUI::BaseUIView", "$id": "lock"}]},
             {"name": "Tape", "transform": {"$type": "Engine::RectTransform", "$id": "tape"}},
             {"name": "Smudge", "transform": {"$type": "Engine::RectTransform", "$id": "smudge"}}]}}}],
  "children": [
    {"name": "Strip", "transform": {"$type": "Engine::RectTransform", "$id": "strip"}},
    {"name": "Background", "components": [{"$type": "Engine::UI::Image", "$id": "background"}]},
    {"name": "Selected", "components": [{"$type": "Game::Meta::HeroUpgrades::SelectedHeroView", "$id": "selected",
        "nameText": {"$ref": "selectedName"}, "openDetailInfoButton": {"$ref": "more"}, "detailHeroInfoView": {"$ref": "detail"},
        "previewHeroInfoView": {"$ref": "preview"}}],
     "children": [)" + Text("selectedName") + "," + Button("more") + R"(,
        {"name": "Preview", "components": [{"$type": "Modules::BaseUI::BaseUIView", "$id": "preview"}]}]},
    {"name": "Detail", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "detailGroup"},
        {"$type": "Game::Meta::HeroUpgrades::DetailHeroInfoView", "$id": "detail", "canvasGroup": {"$ref": "detailGroup"},
         "nameText": {"$ref": "detailName"}, "commonStatsView": {"$ref": "common"}, "abilityStatsView": {"$ref": "ability"},
         "upgradeHeroLevelView": {"$ref": "levelUp"}, "openUpgradeViewButton": {"$ref": "openLevelUp"}}],
     "children": [)" + Text("detailName") + "," + Button("openLevelUp") + R"(,
        {"name": "Common", "components": [{"$type": "Game::Meta::HeroUpgrades::HeroStatsView", "$id": "common", "container": {"$ref": "commonBox"},
           "statsViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
              {"$type": "Modules::BaseUI::StatUIView", "statName": {"$ref": "n"}, "statValue": {"$ref": "v"}}],
              "children": [)" + Text("n") + "," + Text("v") + R"(]}}}],
         "children": [{"name": "CommonBox", "transform": {"$type": "Engine::RectTransform", "$id": "commonBox"}}]},
        {"name": "Ability", "components": [{"$type": "Game::Meta::HeroUpgrades::HeroStatsView", "$id": "ability", "container": {"$ref": "abilityBox"},
           "statsViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
              {"$type": "Modules::BaseUI::StatUIView", "statName": {"$ref": "n"}, "statValue": {"$ref": "v"}}],
              "children": [)" + Text("n") + "," + Text("v") + R"(]}}}],
         "children": [{"name": "AbilityBox", "transform": {"$type": "Engine::RectTransform", "$id": "abilityBox"}}]}]},
    {"name": "LevelUp", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "levelGroup"},
        {"$type": "UpgradeHeroLevelView", "$id": "levelUp", "canvasGroup": {"$ref": "levelGroup"}, "detailHeroInfoView": {"$ref": "detail"},
         "expItemConfig": {"Item": {"Id": "exp_book", "components": [
             {"$type": "Game::Meta::StackableComponent", "MaxCount": 1000, "Count": 1}, {"$type": "Game::Meta::ExpComponent", "Exp": 40}]}},
         "upgradeHeroStatsView": {"$ref": "levelRows"}, "levelUpgradeButton": {"$ref": "levelUpButton"},
         "increaseExpItems_Button": {"$ref": "plus"}, "decreaseExpItems_Button": {"$ref": "minus"},
         "expItemsCountText": {"$ref": "itemsLeft"}, "addedExpText": {"$ref": "added"}, "currentExpText": {"$ref": "exp"},
         "nextLevelExpText": {"$ref": "price"}, "addedExpSlider": {"$ref": "addedBar"}}],
     "children": [)" + Button("levelUpButton") + "," + Button("plus") + "," + Button("minus") + "," + Text("itemsLeft") + "," + Text("added") + "," +
           Text("exp") + "," + Text("price") + R"(,
        {"name": "AddedBar", "components": [{"$type": "Engine::UI::Slider", "$id": "addedBar", "maxValue": 1}]},
        {"name": "LevelRows", "components": [{"$type": "Game::Meta::HeroUpgrades::UpgradeHeroStatsView", "$id": "levelRows"}]}]}]})";
}

// Depth-first search that tests the root before its children and returns the first match, or null
// when there is none. Callers use the result at once, so the name must exist below the given root.
// Starting from a card instead of the screen limits the search to that card, which matters for
// names such as Tape that every card repeats.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->Transform()->Children())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

class HeroScreens : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto felix = std::make_shared<Game::Gameplay::HeroData>();
        felix->Id = FELIX;
        Game::Meta::HeroUpgrades::HeroesSaveLoader::InitHeroStats(*felix);
        heroes->AddHeroData(felix);

        configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->HeroPrefabConfigs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
        // Roman, Max and Lisa get different classes so that the background test can tell them
        // apart. Felix has the Empty class and is left out of that test.
        for (const auto& [id, heroClass] : {std::pair{ROMAN, HeroClass::Tactic}, std::pair{MAX, HeroClass::Tech},
                                            std::pair{LISA, HeroClass::Pyromancer}, std::pair{FELIX, HeroClass::Empty}}) {
            auto config = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
            // The name texts are expected to show this key itself, so the tests compare them with
            // "Hero." plus the id.
            config->NameLocalizeKey = "Hero." + id;
            config->Class = heroClass;
            configs->HeroPrefabConfigs->HeroConfigs()[id] = config;
        }
        configs->HeroClassConfig = std::make_shared<HeroClassConfig>();
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*game, configs);

        // The id must equal the one in the level-up view's expItemConfig. The view holds a
        // separate item object, yet it has to count and spend the books that the tests put in
        // storage.
        expBook = InventoryTesting::MakeStack("exp_book", 1000);

        Engine::ObjectTemplate screen;
        screen.SetRoot(Engine::Json::parse(Screen()));
        root = screen.Instantiate();
        // A failed assertion ends SetUp here and gtest then skips the test body, so view and
        // levelUp are not used while unset. The log is printed to show what went wrong while the
        // screen was built.
        ASSERT_NE(root, nullptr) << testing::PrintToString(log->Messages());
        view = root->GetComponent<HeroesView>();
        levelUp = Find(root, "LevelUp")->GetComponent<UpgradeHeroLevelView>();
        // Drops what building the screen logged, so later log checks see messages from the test
        // itself.
        log->Clear();
    }

    std::string TextOf(const char* name) const { return Find(root, name)->GetComponent<Engine::UI::Text>()->GetText(); }
    void Press(const char* button) { Find(root, button)->GetComponent<Modules::BaseUI::SimpleButton>()->Click(); }

    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    Game::Meta::InventoryItemPtr expBook;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<HeroesView> view;
    std::shared_ptr<UpgradeHeroLevelView> levelUp;
};

} // namespace

TEST_F(HeroScreens, TheStripHoldsEveryRosterHeroBetweenPlaceholdersAndLockedCardsAreInert) {
    view->OnStartGame();
    const auto strip = Find(root, "Strip")->Transform();
    // One placeholder in front, four heroes and two placeholders behind make 7 children, while
    // HeroCards holds just the four real cards.
    ASSERT_EQ(strip->ChildCount(), 7);
    std::vector<std::string> names;
    for (const auto& card : strip->Children()) names.push_back(card->GetComponent<HeroCardView>()->HeroId());
    EXPECT_EQ(names, (std::vector<std::string>{"", ROMAN, MAX, LISA, FELIX, "", ""}));
    EXPECT_EQ(view->HeroCards().size(), 4u);
    // Felix has no rank upgrade: locked, and said so.
    EXPECT_TRUE(log->Contains("Upgrade with hero " + FELIX + " is not found"));
    EXPECT_TRUE(view->GetHeroCard(FELIX)->IsLocked());
    EXPECT_FALSE(view->GetHeroCard(ROMAN)->IsLocked());
    // A placeholder has an empty hero id and reports itself as locked.
    EXPECT_EQ(strip->GetChild(0)->GameObject()->GetComponent<HeroCardView>()->IsLocked(), true);

    std::vector<std::string> clicked;
    view->OnHeroClicked.Subscribe([&](std::string id) { clicked.push_back(id); });
    // Max's card is locked at this point, so the click must neither raise the event nor change the
    // selection. Roman's unlocked card then does both.
    view->GetHeroCard(MAX)->OnPointerClick();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(view->SelectedCard(), nullptr);
    view->GetHeroCard(ROMAN)->OnPointerClick();
    EXPECT_EQ(clicked, std::vector<std::string>{ROMAN});
    EXPECT_EQ(view->SelectedCard(), view->GetHeroCard(ROMAN));
    EXPECT_EQ(TextOf("selectedName"), "Hero." + ROMAN);
}

TEST_F(HeroScreens, ARankUpUnlocksTheCardOnTheNextRefillAndTheBackgroundFollowsTheClass) {
    view->OnStartGame();
    EXPECT_TRUE(view->GetHeroCard(LISA)->IsLocked());
    // This changes the rank data alone; the card is checked after UpdateInfo has refilled the
    // strip.
    upgrades->SetRankLevel(LISA, 1);
    view->UpdateInfo();
    EXPECT_FALSE(view->GetHeroCard(LISA)->IsLocked());
    // Max needs a rank as well: a locked card ignores the click, and the background would not
    // reach his class.
    upgrades->SetRankLevel(MAX, 1);
    view->UpdateInfo();

    const auto background = Find(root, "Background")->GetComponent<Engine::UI::Image>();
    // Neighbouring entries differ in class, so a background left over from the previous click
    // would fail.
    for (const auto& [id, sprite] : {std::pair{LISA, "Pyromancer"}, std::pair{MAX, "Tech"}, std::pair{ROMAN, "Tactician"}}) {
        view->GetHeroCard(id)->OnPointerClick();
        EXPECT_EQ(background->Sprite()->Name(), sprite) << id;
    }
}

TEST_F(HeroScreens, DecorationsKeepTheirHeights) {
    view->OnStartGame();
    for (int seed = 0; seed < 8; ++seed) {
        // A different seed per pass varies the random placement while keeping a failure
        // repeatable. The heights must hold for each of the 8 seeds; the horizontal position is
        // random and not checked.
        Engine::RandomGenerator::ResetSeedSequence(static_cast<std::uint64_t>(seed));
        view->UpdateInfo();
        for (const auto& card : view->HeroCards()) {
            EXPECT_EQ(Find(card->GameObject(), "Smudge")->Transform()->LocalPosition().y, 140.0f);
            EXPECT_EQ(Find(card->GameObject(), "Tape")->Transform()->LocalPosition().y, 0.0f);
            const auto scale = Find(card->GameObject(), "Tape")->Transform()->LocalScale();
            // Either sign passes, so the tape may be mirrored but not stretched.
            EXPECT_EQ(std::abs(scale.x), 1.0f);
        }
    }
}

TEST_F(HeroScreens, TheDetailWindowShowsCommonStatsAndAbilityRowsOnlyForAdaptedHeroes) {
    Find(root, "Selected")->GetComponent<SelectedHeroView>()->ShowHero(MAX);
    // Cleared between choosing the hero and opening the window, so the message checked below comes
    // from the opening.
    log->Clear();
    Press("more");
    EXPECT_EQ(TextOf("detailName"), "Hero." + MAX);
    EXPECT_EQ(Find(root, "CommonBox")->Transform()->ChildCount(), 2);
    EXPECT_TRUE(log->Contains("Don't define stat adapter for " + MAX));
    // Opening the detail window hides the short preview.
    EXPECT_FALSE(Find(root, "Preview")->ActiveSelf());

    // Felix has an adapter, but his ability record is not a grenade's: no rows.
    Find(root, "Selected")->GetComponent<SelectedHeroView>()->ShowHero(FELIX);
    log->Clear();
    Press("more");
    EXPECT_EQ(Find(root, "AbilityBox")->Transform()->ChildCount(), 0);
    // The absent message sets this case apart from Max's: the adapter was found, and the ability
    // box is empty for the other reason.
    EXPECT_FALSE(log->Contains("Don't define stat adapter for " + FELIX));
}

TEST_F(HeroScreens, ItemsAreAddedWhileTheExperienceStaysBelowThePriceAndLevelUpSpendsThem) {
    storage->AddItems(expBook, 3);
    heroes->GetHeroData(ROMAN)->CommonStats->Exp->SetValue(30);
    levelUp->ShowDetailInfo(ROMAN);
    EXPECT_EQ(TextOf("itemsLeft"), "3");
    EXPECT_EQ(TextOf("price"), "/100");
    std::vector<float> fills;
    // Subscribed after the window is shown, so the list holds just the changes caused by the
    // presses.
    levelUp->OnExpSliderChanged.Subscribe([&](float fill) { fills.push_back(fill); });
    // Each book gives 40. From 30 of 100 the first press leads to 70 and the second to 110. The
    // third is refused because 110 is no longer below the price, so one book stays unused.
    for (int i = 0; i < 3; ++i) Press("plus");
    EXPECT_EQ(levelUp->UsedItems(), 2);
    EXPECT_EQ(TextOf("added"), "+80");
    EXPECT_EQ(TextOf("exp"), "110");
    EXPECT_EQ(TextOf("itemsLeft"), "1");
    // The fill is experience divided by price: 70 / 100 = 0.7, then 110 / 100 held to 1. Two
    // entries for three presses show that the refused one raises no event.
    EXPECT_EQ(fills, (std::vector<float>{0.7f, 1.0f}));
    Press("minus");
    EXPECT_EQ(TextOf("added"), "+40");
    // Takes the removed book back, so the level-up again has 2 books and 110 experience, enough
    // for the price.
    Press("plus");

    Press("levelUpButton");
    // Books leave the storage at the level-up and not when they are chosen: 3 - 2 = 1.
    EXPECT_EQ(storage->GetItemCount(expBook), 1);
    EXPECT_EQ(heroes->GetHeroData(ROMAN)->CommonStats->Level->Value(), 2);
    EXPECT_EQ(levelUp->UsedItems(), 0);

    // Nothing chosen: nothing changes.
    Press("levelUpButton");
    EXPECT_EQ(storage->GetItemCount(expBook), 1);
}

TEST_F(HeroScreens, AtTheTopLevelNothingCanBeChosenOrSpent) {
    storage->AddItems(expBook, 3);
    std::shared_ptr<HeroLevelUpgrade> level;
    // The upgrade object follows the hero, so the loop below ends once the added experience has
    // raised him to the top level. The assertion inside it stops the test if a level-up fails,
    // which keeps the loop from running forever.
    ASSERT_TRUE(upgrades->TryGetLevelUpgrade(ROMAN, level));
    while (!level->IsMaxLevel()) ASSERT_TRUE(upgrades->AddHeroExpAndTryLevelUp(ROMAN, 1000));
    // Read after the loop, because whatever experience is left over at the top level must stay as
    // it is.
    const int exp = heroes->GetHeroData(ROMAN)->CommonStats->Exp->Value();
    levelUp->ShowDetailInfo(ROMAN);
    EXPECT_FALSE(levelUp->LevelUpgradeButton()->IsInteractable());
    EXPECT_FALSE(Find(root, "plus")->GetComponent<Modules::BaseUI::SimpleButton>()->IsInteractable());
    // Calls the handlers directly, past the disabled buttons, so they have to refuse by
    // themselves.
    levelUp->OnIncreaseClicked();
    levelUp->OnLevelUpgradeClicked();
    EXPECT_EQ(levelUp->UsedItems(), 0);
    EXPECT_EQ(storage->GetItemCount(expBook), 3);
    EXPECT_EQ(heroes->GetHeroData(ROMAN)->CommonStats->Exp->Value(), exp);
}

class HeroStatRow : public EngineTesting::EngineTest {};

TEST_F(HeroStatRow, AnUnchangedValueHidesTheImprovement) {
    Engine::ObjectTemplate row;
    row.SetRoot(Engine::Json::parse(std::string(R"({"name": "Row", "components": [
        {"$type": "Modules::BaseUI::TextView::UpgradeHeroStatUIView", "statName": {"$ref": "name"}, "statValue": {"$ref": "value"},
         "improvementsView": {"$ref": "improvement"}, "nextLevelStatValue": {"$ref": "next"}}],
      "children": [)") + Text("name") + "," + Text("value") + R"(,
        {"name": "Improvement", "components": [{"$type": "Modules::BaseUI::BaseUIView", "$id": "improvement"}],
         "children": [)" + Text("next") + "]}]}"));
    auto object = row.Instantiate();
    ASSERT_NE(object, nullptr);
    auto view = object->GetComponent<Modules::BaseUI::TextView::UpgradeHeroStatUIView>();
    // Reads the text whether or not its object is active, which lets the test look at the hidden
    // next value.
    auto text = [&](const char* name) { return Find(object, name)->GetComponent<Engine::UI::Text>()->GetText(); };
    view->SetStatData("Damage", 5.0f, 7.5f);
    // A whole number is shown without decimals, while 7.5 keeps its fraction.
    EXPECT_EQ(text("value"), "5");
    EXPECT_EQ(text("next"), "7.5");
    EXPECT_TRUE(Find(object, "Improvement")->ActiveSelf());
    view->SetStatData("Speed", 3.0f, 3.0f);
    EXPECT_EQ(text("name"), "Speed");
    // With equal values the next-level text is not rewritten and still reads 7.5 from the call
    // before. That does no harm to the display, because the text is a child of Improvement and is
    // hidden with it.
    EXPECT_EQ(text("next"), "7.5");
    EXPECT_FALSE(Find(object, "Improvement")->ActiveSelf());
}
