/*
 * Drives the player's inventory screen from button clicks to bag contents, with real views built
 * from JSON templates instead of mocks. SetUp puts HUD, player and bag into one game context,
 * instantiates the bag and loot views and wires their parts to a single presenter. The tests then
 * add items, call OnStartGame, click, and compare card order, selection, button visibility and hit
 * points. The bag and hitPoints are shared state: the heal event and the full-health check read or
 * write the same field that the tests set. OnStartGame has to come before the first click or card
 * lookup.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameListenerInstallers.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/InventoryItemDescriptionView.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace InventoryTesting;
using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;
using Engine::GameObject;

// The child names are lookup keys: Button, Shown and Click find the objects by them, so a renamed
// button has to be renamed in Wire and in the tests too. Find returns null for an unknown name,
// and Button dereferences the result at once.
const std::string BAG = ViewJson("Bag", "", ButtonJson("Open") + ButtonJson("Close") + ButtonJson("Use") + ButtonJson("Delete") + DescriptionJson());
const std::string LOOT = ViewJson("Loot", "", ButtonJson("Take") + ButtonJson("TakeAll"));

// A mission scene: a HUD with a pause button, a player with 50 of 100 hit points, a bag of six
// slots, and the screen wired to its views.
class PlayerInventoryScreenTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Item.Kit": {"English": "Kit"}, "Loot.Car": {"English": "Car boot"}}})", "test");
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        auto hudObject = GameObject::Create("Hud");
        // The object stays inactive until SetParts has run, so the HUD first becomes active with
        // its pause button already in place.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<Game::Gameplay::HudView>();
        Game::Gameplay::HudView::Parts parts;
        parts.pauseButton = pause = GameObject::Create("Pause")->AddComponent<Modules::BaseUI::BaseUIView>();
        hud->SetParts(parts);
        hudObject->SetActive(true);
        GameContextAPI::AddHudView(*context, hud);

        auto player = std::make_shared<Corvel::Entities::Entity>();
        LifeAPI::AddMaxHitPoints(*player, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
        // Evaluated at each call rather than stored, so a test that assigns hitPoints directly,
        // such as 100, changes the answer for the next use of a kit.
        LifeAPI::AddIsMaxHitPoints(*player, std::make_shared<Corvel::Elements::Function<bool>>([this] { return hitPoints >= 100.0f; }));
        auto heal = std::make_shared<Corvel::Elements::Event<float>>();
        // Adds without a cap. A result above 100 would therefore show up in the tests instead of
        // being hidden here.
        heal->Subscribe(Engine::Action<float>([this](float amount) { hitPoints += amount; }));
        LifeAPI::AddAddHitPointsAction(*player, heal);
        GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(player));
        GameContextAPI::AddInventory(*context, bag);

        bagRoot = Instantiate(BAG);
        lootRoot = Instantiate(LOOT);
        // A fatal failure leaves SetUp here and skips the test body, so a template that did not
        // instantiate is reported with the first log entry instead of crashing on the lookups
        // below.
        ASSERT_TRUE(bagRoot && lootRoot) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        view = bagRoot->GetComponent<InventoryView>();
        lootView = lootRoot->GetComponent<InventoryView>();
        // The parts are matched by position, and the four buttons share one type, so swapping two
        // of them would still compile.
        presenter->Wire({view, Find(bagRoot, "Description")->GetComponent<InventoryItemDescriptionView>(), Button(bagRoot, "Open"),
                         Button(bagRoot, "Close"), Button(bagRoot, "Use"), Button(bagRoot, "Delete")});
        presenter->LootPanel()->Wire({lootView, Button(lootRoot, "Take"), Button(lootRoot, "TakeAll")});
        // Both views start hidden without a fade, so a later IsShow that is true can be put down
        // to the opening under test.
        view->HideImmediately();
        lootView->HideImmediately();
    }

    static std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::shared_ptr<GameObject>& root, const std::string& name) {
        return Find(root, name)->GetComponent<Modules::BaseUI::SimpleButton>();
    }
    // Reads the object's own active flag and ignores its parents: a button can count as shown
    // while the whole bag view is hidden.
    bool Shown(const std::string& name) const { return Find(bagRoot, name)->ActiveSelf(); }
    void Click(const std::string& name) const { Button(bagRoot, name)->Click(); }
    // Gives an empty string both for no selected card and for a card without an item.
    std::string Selected() const {
        auto card = presenter->SelectedItemCard();
        return card && card->Item() ? card->Item()->Id() : "";
    }

    // A kit stack (HealPercent 0.2) of `units`.
    InventoryItemPtr AddKit(int units) {
        auto kit = MakeStack("kit", 10);
        kit->MetaData().Name_LocalizationKey = "Item.Kit";
        kit->AddComponent(std::make_shared<ItemKitComponent>(0.2f));
        bag->AddItemUnits(kit, units);
        // The last entry is the new kit as long as the units open a new stack. With a non-full kit
        // stack already in the bag, the units could merge into that one instead.
        return bag->Items().back();
    }
    InventoryItemPtr AddScrap(const std::string& id = "scrap", InventoryItemFlags flags = InventoryItemFlags::None) {
        bag->AddItemUnits(MakeStack(id, 10, 1, InventoryItemType::Resources, flags), 1);
        return bag->Items().back();
    }

    float hitPoints = 50.0f;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::HudView> hud;
    std::shared_ptr<Modules::BaseUI::BaseUIView> pause;
    InventoryPtr bag = MakeInventory(6);
    std::shared_ptr<GameObject> bagRoot, lootRoot;
    std::shared_ptr<InventoryView> view, lootView;
    std::shared_ptr<PlayerInventoryViewPresenter> presenter = std::make_shared<PlayerInventoryViewPresenter>();
};

TEST_F(PlayerInventoryScreenTest, TheListenerStartShowsTheEntriesThenFreeSlotsAndTheGridFollowsMaxCount)
{
    AddScrap();
    AddKit(1);
    Game::Gameplay::GameListenerInstallers listeners;
    listeners.SetPlayerInventoryViewPresenter(presenter);
    listeners.OnStartGame();
    // Other log messages are tolerated; just one that names this presenter field fails the test.
    for (const auto& message : log->Messages()) EXPECT_EQ(message.find("_playerInventoryViewPresenter"), std::string::npos) << message;
    EXPECT_EQ(Grid(*view), "scrap kit - - - -");
    const auto first = view->ItemCards()[0];

    bag->SetSize(8);
    EXPECT_EQ(Grid(*view), "scrap kit - - - - - -");
    // The two entries stay and three of the six free slots go, leaving five cards.
    bag->SetSize(5);
    EXPECT_EQ(Grid(*view), "scrap kit - - -");
    EXPECT_EQ(view->ItemCards()[0], first) << "the kept cards are the same cards";

    // Without an entry limit there is one card per entry and no free slot.
    bag->SetSize(Inventory::NO_LIMIT);
    // A second start on the same presenter has to cope with the cards of the first: five cards
    // shrink to the two entries.
    presenter->OnStartGame();
    EXPECT_EQ(Grid(*view), "scrap kit");
}

TEST_F(PlayerInventoryScreenTest, OpeningTakesTheControlsSelectsTheFirstEntryAndClosingGivesThemBack)
{
    AddScrap();
    AddKit(1);
    presenter->OnStartGame();
    int closed = 0;
    presenter->OnCloseInventory.Subscribe(Engine::Action<>([&] { ++closed; }));

    Click("Open");
    EXPECT_TRUE(view->IsShow());
    EXPECT_FALSE(Shown("Open"));
    EXPECT_TRUE(pause->IsShow()) << "the pause button comes back after the HUD was hidden";
    EXPECT_EQ(Selected(), "scrap");
    EXPECT_TRUE(Shown("Description"));
    EXPECT_FALSE(Shown("Use")) << "scrap is no kit";
    EXPECT_FALSE(Shown("Delete")) << "scrap is not deletable";

    view->OnViewClicked(view->ItemCards()[1]);
    EXPECT_EQ(Selected(), "kit");
    EXPECT_TRUE(Shown("Use"));
    EXPECT_EQ(Find(bagRoot, "DName")->GetComponent<Engine::UI::Text>()->GetText(), "Kit");
    // The two entries fill cards 0 and 1, so card 3 is free, and clicking it leaves the previous
    // selection alone.
    view->OnViewClicked(view->ItemCards()[3]);
    EXPECT_EQ(Selected(), "kit") << "a free slot is not selected";

    Click("Close");
    // Hiding is animated, so IsShow is checked after enough frames have passed.
    Steps(60); // past the fade
    EXPECT_FALSE(view->IsShow());
    EXPECT_TRUE(Shown("Open"));
    EXPECT_EQ(closed, 1);
}

TEST_F(PlayerInventoryScreenTest, AKitHealsItsShareOfTheMaximumOnlyBelowItAndItsEmptiedSlotStaysInPlace)
{
    AddScrap();
    const auto kit = AddKit(2);
    AddScrap("junk", InventoryItemFlags::Deletable);
    presenter->OnStartGame();
    Click("Open");
    view->OnViewClicked(view->ItemCards()[1]);

    // Each use adds 0.2 x 100 maximum hit points: 50 to 70, then 90. The second use also consumes
    // the last of the two units, which empties card 1.
    Click("Use");
    EXPECT_FLOAT_EQ(hitPoints, 70.0f);
    EXPECT_EQ(StackCount(kit), 1);
    Click("Use");
    EXPECT_FLOAT_EQ(hitPoints, 90.0f);
    EXPECT_EQ(Grid(*view), "scrap - junk - - -");
    EXPECT_EQ(Selected(), "scrap") << "the first entry is selected again";

    // The emptied slot can no longer act for the kit that left.
    view->OnViewClicked(view->ItemCards()[1]);
    Click("Use");
    EXPECT_FLOAT_EQ(hitPoints, 90.0f);

    hitPoints = 100.0f;
    AddKit(1);
    // The new kit fills the hole on the screen, while the bag appends it after junk. Card order
    // and entry order can differ, so a card index must not be used as an index into the bag's
    // items.
    EXPECT_EQ(Grid(*view), "scrap kit junk - - -");
    view->OnViewClicked(view->ItemCards()[1]);
    Click("Use");
    EXPECT_EQ(Describe(*bag), "scrap:1 junk:1 kit:1") << "at full health the kit is kept";
}

TEST_F(PlayerInventoryScreenTest, DeleteRemovesOneUnitOfADeletableEntryOnly)
{
    const auto keep = AddScrap();
    const auto junk = AddScrap("junk", InventoryItemFlags::Deletable);
    bag->AddItemUnits(junk, 1);
    presenter->OnStartGame();
    Click("Open");

    // Calls the handler directly, past the hidden button, so the handler itself has to check the
    // Deletable flag.
    presenter->OnDeleteButtonClicked();
    EXPECT_EQ(Describe(*bag), "scrap:1 junk:2") << "the first entry is not deletable";
    view->OnViewClicked(view->ItemCards()[1]);
    EXPECT_TRUE(Shown("Delete"));
    Click("Delete");
    // The first click takes junk from 2 to 1 and keeps it selected; the second removes the entry,
    // and the selection falls back to scrap, which hides Delete again.
    Click("Delete");
    EXPECT_EQ(Describe(*bag), "scrap:1");
    EXPECT_TRUE(bag->Contains(keep));
    EXPECT_EQ(Selected(), "scrap");
    EXPECT_FALSE(Shown("Delete"));
}

TEST_F(PlayerInventoryScreenTest, ALootObjectOpensBesideTheBagAndTakingItsLastEntryClosesTheScreen)
{
    presenter->OnStartGame();
    int closed = 0;
    presenter->OnCloseInventory.Subscribe(Engine::Action<>([&] { ++closed; }));
    auto loot = MakeInventory();
    loot->AddItemUnits(MakeStack("wire", 10), 2);
    loot->AddItemUnits(MakeStack("tape", 10), 1);

    presenter->OpenLootObject(loot, "Loot.Car");
    EXPECT_TRUE(view->IsShow());
    EXPECT_TRUE(lootView->IsShow());
    EXPECT_EQ(lootView->TitleText(), "Car boot");
    EXPECT_EQ(Selected(), "") << "an empty bag selects nothing";

    // No loot card was clicked, yet one of the two wires moves, so opening the loot has already
    // chosen its first entry.
    Button(lootRoot, "Take")->Click();
    EXPECT_EQ(Grid(*view), "wire - - - - -");
    EXPECT_EQ(Selected(), "") << "filling a free slot adds no card, so nothing is selected";
    EXPECT_EQ(closed, 0);

    // Moves the remaining wire and the tape, which merge to wire:2 tape:1. The close event fires
    // once although two views hide.
    Button(lootRoot, "TakeAll")->Click();
    EXPECT_EQ(Describe(*bag), "wire:2 tape:1");
    EXPECT_EQ(closed, 1);
    Steps(60); // past the fades
    EXPECT_FALSE(view->IsShow());
    EXPECT_FALSE(lootView->IsShow());
    EXPECT_TRUE(Shown("Open"));
}

} // namespace
