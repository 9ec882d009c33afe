/*
 * Covers a scene container together with the services it works through. The fixture puts a player
 * inventory and a view presenter into a game context by way of the installer, and the tests then
 * reach them through that context or through the installer. A container is filled from its loot
 * list when it starts, opened and closed through the presenter, and the debug tool changes the
 * player inventory directly. Frames advance only when a test calls Step or Steps, so start-up work
 * and fades need explicit steps.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/Installers/InventoryInstaller.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/InventoryDebug.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UI/ViewFixture.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using namespace InventoryTesting;
using Corvel::Contexts::GameContextAPI;
using Engine::GameObject;

namespace {

// Holds the context, the installer and the presenter for the length of a test. The presenter is
// created with the fixture object, so it already exists when SetUp hands it to the installer.
class SceneInventoryTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        installer.SetInventory(MakeInventory());
        installer.SetPlayerInventoryViewPresenter(presenter);
        // Comes after both setters, because installing passes what the installer holds at that
        // moment into the context.
        installer.Install(*context);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    InventoryInstaller installer;
    std::shared_ptr<PlayerInventoryViewPresenter> presenter = std::make_shared<PlayerInventoryViewPresenter>();
};

} // namespace

// Of three entries the knife uses one. The 25 rounds would need stacks of 10, 10 and 5, so the
// last 5 are dropped without undoing the 20 that fit.
TEST_F(SceneInventoryTest, FillsFromItsListAtStartUntilFull) {
    auto list = std::make_shared<InventoryItemsList>();
    list->Loots = {Loot(MakeConfig(MakeItem("knife")), 1), Loot(MakeConfig(MakeStack("ammo", 10)), 25), Loot(MakeConfig(MakeItem("map")), 1)};
    auto box = GameObject::Create("Box")->AddComponent<SceneInventory>();
    box->SetInventory(MakeInventory(3));
    box->SetItemsList(list);
    // The list and the limited inventory are set before this step because the filling happens at
    // start, not when the list is assigned.
    Step();
    // The ammo takes the last two entries; the map no longer fits.
    EXPECT_EQ(Describe(*box->Inventory()), "knife ammo:10 ammo:10");
    box->ClearInventory();
    EXPECT_TRUE(box->Inventory()->Items().empty());
}

// The presenter drives the closing: the container learns of it through the close button, and a
// later click with nothing open must not raise the event again.
TEST_F(SceneInventoryTest, OpeningShowsTheLootAndOneCloseFollows) {
    EXPECT_EQ(GameContextAPI::GetInventory(*context), installer.PlayerInventory());
    EXPECT_EQ(GameContextAPI::GetPlayerInventoryViewPresenter(*context), presenter);

    auto box = GameObject::Create("Box")->AddComponent<SceneInventory>();
    // No text table is loaded in this test, so the key itself is expected as the title.
    box->SetNameLocalizationKey("loot_box");
    int opened = 0, closed = 0;
    box->OnOpenInventory().AddListener([&] { ++opened; });
    box->OnCloseInventory().AddListener([&] { ++closed; });

    // The screen's views: the bag's and the loot panel's.
    auto bagView = Instantiate(ViewJson("Bag", "", ""))->GetComponent<InventoryView>();
    auto lootView = Instantiate(ViewJson("Loot", "", ""))->GetComponent<InventoryView>();
    // Only the bag view is supplied; the remaining slots are left null because this test does not
    // touch them. The loot panel is wired the same way below.
    presenter->Wire({bagView, nullptr, nullptr, nullptr, nullptr, nullptr});
    presenter->LootPanel()->Wire({lootView, nullptr, nullptr});

    box->OpenInventory();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(presenter->LootPanel()->Inventory(), box->Inventory());
    EXPECT_EQ(lootView->TitleText(), "loot_box");
    // Opening twice still closes once.
    box->OpenInventory();
    presenter->OnCloseButtonClicked();
    EXPECT_EQ(closed, 1);
    Steps(60); // past the fade
    EXPECT_FALSE(lootView->IsShow());
    // The first click ended the session, so this one must leave the count at 1.
    presenter->OnCloseButtonClicked();
    EXPECT_EQ(closed, 1);
}

// The tool finds the inventory through the context, so its effects are read back from the one
// given to the installer.
TEST_F(SceneInventoryTest, DebugToolAddsRemovesAndConsumesClones) {
    InventoryDebug debug;
    debug.Init(*context);
    const auto potion = MakeConfig(MakeStack("potion", 5, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable));
    debug.AddItems(*potion, 7);
    // Adds the prototype's own count, here 1, to the 7 units before it. The 8 units split into a
    // full stack of 5 and a second one of 3.
    debug.AddItem(*potion);
    EXPECT_EQ(Describe(*installer.PlayerInventory()), "potion:5 potion:3");
    // The removal and the consume each take a unit from the last stack of the Id.
    int consumed = 0;
    // Adds 1 for a potion and 0 for anything else. The total of 1 at the end shows that removing
    // an item does not count as consuming it.
    auto onConsumed = [&](InventoryItemPtr item) { consumed += item->Id() == "potion"; };
    installer.PlayerInventory()->OnItemConsumed.Subscribe(onConsumed);
    debug.RemoveItem(*potion);
    debug.ConsumeItem(*potion);
    EXPECT_EQ(Describe(*installer.PlayerInventory()), "potion:5 potion:1");
    EXPECT_EQ(consumed, 1);
}
