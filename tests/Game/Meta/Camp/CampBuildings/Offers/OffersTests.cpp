/*
 * Runs the starter offer from quest check to claim: the camp entry spawns a popup from JSON, the
 * popup grants its pack to the storage, and both steps are recorded through an in-memory saver
 * that counts writes. A test prepares the unlocking quest, calls MakeEntry, then presses the entry
 * or the popup and compares items, texts and save counts. Shown and claimed offers live in static
 * lists, so the fixture clears them around a test. The offers save and the camp's game save are
 * counted separately, which lets a test tell which of them was written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailStatView.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferPopupView.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OffersUI.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/QuestTestSupport.h"
#include "Modules/SaveSystem/IGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace {

using namespace CampTesting;
using Game::Meta::Camp::OfferPopupView;
using Game::Meta::Camp::OffersUI;
using Modules::SaveSystem::Extensions::Result;
using Modules::SaveSystem::GameStatePtr;

// A save file in memory that counts its writes.
class MemorySaver : public Modules::SaveSystem::IGameStateSaver {
public:
    // Stores a copy, so later changes to the caller's state do not reach the saved one. The
    // parameter hides the member of the same name, hence this->state. Nothing is awaited inside.
    Engine::Task<Result<>> SaveState(GameStatePtr state) override {
        ++saves;
        this->state = *state;
        co_return Result<>::Completed();
    }
    // Hands out a fresh copy, so a loader cannot alter the stored state through the result.
    Engine::Task<Result<GameStatePtr>> LoadState() override {
        co_return Result<GameStatePtr>::FromSuccess(std::make_shared<Modules::SaveSystem::GameState>(state));
    }
    // True even before the first save; a load then simply yields an empty state.
    bool HasState() override { return true; }
    void ClearState() override { state.clear(); }

    // Section name to JSON text. Tests read it and also overwrite a section to imitate a different
    // save.
    Modules::SaveSystem::GameState state;
    int saves = 0;
};

// Config JSON for a stackable item. The id is used twice: Stack("wood") gives the Id "wood" and
// the name key "Item.wood", which must match a key in the text table for a translated name to
// appear.
std::string Stack(const std::string& id) {
    return R"({"$type": "Game::Meta::InventoryItemConfig", "Item": {"Id": ")" + id + R"(", "MetaData": {"Name_LocalizationKey": "Item.)" +
           id + R"("}, "Type": 1, "Flags": 2, "components": [{"$type": "Game::Meta::StackableComponent", "MaxCount": 100, "Count": 1}]}})";
}

std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& json) {
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(Engine::Json::parse(json));
    return result;
}

class OffersTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        // Static lists outlive the fixture; a leftover "pack_starter" would keep the popup from
        // opening by itself.
        OffersUI::ShownOffers().clear();
        OffersUI::ClaimedOffers().clear();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English", "Russian"], "Texts": {
            "Item.wood": {"English": "Wood", "Russian": "Дерево"}, "Item.nails": {"English": "Nails", "Russian": "Гвозди"},
            "Shop.Success_Purchase_Notify": {"English": "Bought!", "Russian": "Куплено!"}}})", "test"));
        Engine::Localization::Instance().SetCurrentLanguage("English"); // a language chosen by an earlier test stays
        Corvel::Contexts::QuestsContextAPI::AddGlobalQuestManager(*game, quests);
        // The quest has to be known to the manager before a test can start and complete it.
        quests->AddQuest(QuestTesting::Global(OffersUI::QUEST_TO_UNLOCK, {QuestTesting::Sub("S", {QuestTesting::Location("a")})})->CreateQuest());

        auto app = Engine::GameObject::Create("App")->AddComponent<App::AppContext>();
        offersManager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(offersFile);
        offersManager->AddSaveLoader(std::make_shared<Game::Meta::Camp::OfferSaveLoader>());
        Corvel::Contexts::AppContextAPI::AddOffersSaveLoadManager(*app, offersManager);
        // The settings get a saver of their own, so writing them cannot raise the count of the
        // offers save.
        Corvel::Contexts::AppContextAPI::AddSettingsSaveLoadManager(
            *app, std::make_shared<Modules::SaveSystem::SaveLoadManager>(std::make_shared<MemorySaver>()));

        auto noticeObject = Engine::GameObject::Create("Notice");
        notice = noticeObject->AddComponent<Game::Meta::CraftNotifyView>();
        notice->SetTextElement(noticeObject->AddComponent<Engine::UI::Text>());
        // Hidden at first, so finding it active after a purchase proves that the popup showed it.
        notice->Hide();
        spawnPoint = Engine::GameObject::Create("Popups")->Transform();
    }

    void TearDown() override {
        OffersUI::ShownOffers().clear();
        OffersUI::ClaimedOffers().clear();
        CampFixture::TearDown();
    }

    // The entry, started once the quest manager has initialised (or before, when asked).
    std::shared_ptr<OffersUI> MakeEntry(bool initFirst = true) {
        if (initFirst) quests->OnStartGame();
        auto object = Engine::GameObject::Create("Offers");
        entry = object->AddComponent<OffersUI>();
        // Two kit items, a weapon detail and a step item make up the pack, but just the two kit
        // items show up as icons and info lines. Child order matters: Items is child 0 and Info is
        // child 1, and the helpers below fetch them by index.
        entry->SetOffer(Template(R"({"name": "Popup", "components": [{"$type": "Game::Meta::Camp::OfferPopupView",
            "shopItem": {"ProductId": "pack_starter", "Components": [
                {"$type": "Game::Shop::ItemsKitShopComponent", "Items": [{"Config": )" + Stack("wood") + R"(, "Amount": 5},
                                                                       {"Config": )" + Stack("nails") + R"(, "Amount": 1}]},
                {"$type": "Game::Shop::WeaponShopComponent", "DetailConfigs": [{"Id": "SG_Barrel", "DetailBlueprint": )" + Stack("print") + R"(}]},
                {"$type": "Game::Shop::StepShopComponent", "ItemConfig": )" + Stack("scrap") + R"(, "MinValue": 5, "MaxValue": 50, "Step": 5}]},
            "itemTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Icon", "components": [
                {"$type": "Game::Meta::Camp::OfferPopupViewItem", "itemText": {"$ref": "amount"}}, {"$type": "Engine::UI::Text", "$id": "amount"}]}},
            "infoTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Line", "components": [
                {"$type": "Game::Meta::ArmoryDetailStatView", "text": {"$ref": "name"}, "valueText": {"$ref": "value"}},
                {"$type": "Engine::UI::Text", "$id": "name"}], "children": [{"name": "Value", "components": [{"$type": "Engine::UI::Text", "$id": "value"}]}]}},
            "offerItemsSpawnPosition": {"$ref": "items"}, "offerInfo_Content": {"$ref": "info"}}],
            "children": [{"name": "Items", "transform": {"$id": "items"}}, {"name": "Info", "transform": {"$id": "info"}}]})"));
        entry->SetOfferSpawnPosition(spawnPoint);
        // The template and the spawn point are set before this step, so the entry has both when
        // its first frame runs.
        Step();
        return entry;
    }

    // Null until the entry has spawned the popup. Icons and InfoLines dereference it, so call them
    // only once it exists.
    std::shared_ptr<OfferPopupView> Popup() const { return entry->SpawnedOffer(); }

    std::vector<std::string> Icons() const {
        std::vector<std::string> texts;
        for (const auto& child : Popup()->GameObject()->Transform()->GetChild(0)->Children())
            texts.push_back(child->GetComponent<Engine::UI::Text>()->GetText());
        return texts;
    }

    // The raw JSON of the offers section, or an empty string when it was never written.
    std::string SavedOffers() const {
        auto found = offersFile->state.find("OffersSaveData");
        return found == offersFile->state.end() ? "" : found->second;
    }

    // Joins name and amount with a space, giving "Wood x5" for five units of wood.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        auto info = Popup()->GameObject()->Transform()->GetChild(1);
        for (const auto& child : info->Children()) {
            auto line = child->GetComponent<Game::Meta::ArmoryDetailStatView>();
            lines.push_back(line->Text()->GetText() + " " + line->ValueText()->GetText());
        }
        return lines;
    }

    // Counts through a probe stack made with the same id; the probe itself is not stored.
    int HeldUnits(const std::string& id) const { return storage->GetItemCount(InventoryTesting::MakeStack(id, 100)); }

    std::shared_ptr<Game::Meta::GlobalQuestManager> quests = std::make_shared<Game::Meta::GlobalQuestManager>();
    // Held by the fixture as well as by the save manager, so tests can inspect and edit what was
    // saved.
    std::shared_ptr<MemorySaver> offersFile = std::make_shared<MemorySaver>();
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> offersManager;
    std::shared_ptr<Game::Meta::CraftNotifyView> notice;
    std::shared_ptr<Engine::Transform> spawnPoint;
    std::shared_ptr<OffersUI> entry;
};

TEST_F(OffersTest, TheFirstCampAfterThePrologueOpensThePopupOnceAndSavesOnlyTheOffersFile) {
    // The quest is finished before the entry exists, yet the popup waits: the entry reacts only
    // when the quest manager starts.
    quests->StartGlobalQuest(OffersUI::QUEST_TO_UNLOCK);
    quests->CompleteQuest(OffersUI::QUEST_TO_UNLOCK);
    MakeEntry(false); // waits for the quest manager
    EXPECT_EQ(Popup(), nullptr);
    quests->OnStartGame();
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->GameObject()->ActiveSelf());
    EXPECT_EQ(OffersUI::ShownOffers(), (std::vector<std::string>{"pack_starter"}));
    EXPECT_EQ(offersFile->saves, 1);
    EXPECT_EQ(Saves(), 0); // game.save is not written
    EXPECT_EQ(Icons(), (std::vector<std::string>{"5", "1"}));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Wood x5", "Nails x1"}));
    // The open popup rewrites its lines on a language change, without being closed and reopened.
    Engine::Localization::Instance().SetCurrentLanguage("Russian");
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Дерево x5", "Гвозди x1"}));

    // Closed and reopened through the button: the same popup, no second save.
    const auto popup = Popup();
    // Closing deactivates the popup but keeps it, so the entry's button brings back the same
    // object.
    popup->OnCloseClick();
    EXPECT_FALSE(popup->GameObject()->ActiveSelf());
    entry->OnFirstOfferClick();
    EXPECT_EQ(Popup(), popup);
    EXPECT_TRUE(popup->GameObject()->ActiveSelf());
    EXPECT_EQ(offersFile->saves, 1);
}

TEST_F(OffersTest, BeforeThePrologueTheEntryHidesAndLaterCampsOpenNothingByThemselves) {
    MakeEntry();
    // With the quest unfinished the entry switches its own object off, and nothing is spawned or
    // saved.
    EXPECT_FALSE(entry->GameObject()->ActiveSelf());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(offersFile->saves, 0);

    quests->StartGlobalQuest(OffersUI::QUEST_TO_UNLOCK);
    quests->CompleteQuest(OffersUI::QUEST_TO_UNLOCK);
    // Puts the offer in the shown list as an earlier camp would have; the quest is complete, so
    // this alone holds the popup back.
    OffersUI::ShownOffers() = {"pack_starter"};
    // The entry had turned itself off, so the test turns it on by hand before repeating the check.
    entry->GameObject()->SetActive(true);
    entry->CheckQuest();
    EXPECT_TRUE(entry->GameObject()->ActiveSelf());
    EXPECT_EQ(Popup(), nullptr);
    entry->OnFirstOfferClick();
    EXPECT_TRUE(Popup());
    // The offer was already listed as shown, so opening it through the button writes nothing new.
    EXPECT_EQ(offersFile->saves, 0);
}

TEST_F(OffersTest, APackIsClaimedOnceRecordedInBothSavesAndThenHiddenForGood) {
    quests->StartGlobalQuest(OffersUI::QUEST_TO_UNLOCK);
    quests->CompleteQuest(OffersUI::QUEST_TO_UNLOCK);
    MakeEntry();
    auto popup = Popup();
    ASSERT_TRUE(popup);
    popup->SetNotifyView(notice);
    popup->BuyClick();
    EXPECT_EQ(HeldUnits("wood"), 5);
    EXPECT_EQ(HeldUnits("nails"), 1);
    EXPECT_EQ(HeldUnits("print"), 1);
    // One unit of scrap arrives, although the step component's MinValue is 5.
    EXPECT_EQ(HeldUnits("scrap"), 1);
    EXPECT_EQ(OffersUI::ClaimedOffers(), (std::vector<std::string>{"pack_starter"}));
    EXPECT_EQ(Saves(), 1);
    // The first write came from showing the popup, the second from the claim.
    EXPECT_EQ(offersFile->saves, 2);
    EXPECT_NE(SavedOffers().find(R"("claimedOffers":["pack_starter"])"), std::string::npos) << SavedOffers();
    EXPECT_EQ(notice->Text()->GetText(), "Bought!");
    EXPECT_TRUE(notice->GameObject()->ActiveSelf());
    EXPECT_FALSE(popup->GameObject()->ActiveSelf());
    EXPECT_FALSE(entry->GameObject()->ActiveSelf());

    // A second claim (a stale button, a reopened popup) grants nothing.
    popup->GameObject()->SetActive(true);
    popup->BuyClick();
    // The popup is pressed directly and then the entry is clicked; neither adds wood nor writes
    // the game save again.
    entry->OnFirstOfferClick();
    EXPECT_EQ(HeldUnits("wood"), 5);
    EXPECT_EQ(Saves(), 1);

    // The claim survives a reload of offers.save; an older file without it reads as none claimed.
    OffersUI::ClaimedOffers().clear();
    EXPECT_TRUE(offersManager->Load().IsDone());
    EXPECT_TRUE(OffersUI::IsClaimed("pack_starter"));
    // Without the claimedOffers field the load must reset the claim restored just before, while
    // the shown list is still read.
    offersFile->state["OffersSaveData"] = R"({"shownOffers":["pack_starter"]})";
    EXPECT_TRUE(offersManager->Load().IsDone());
    EXPECT_FALSE(OffersUI::IsClaimed("pack_starter"));
    EXPECT_EQ(OffersUI::ShownOffers(), (std::vector<std::string>{"pack_starter"}));
}

} // namespace
