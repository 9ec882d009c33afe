/*
 * Drives the whole armory screen as a player would, from the hero strip to the weapon's points to
 * the list of details and back. The screen is built from JSON around a preview gun, and the tests
 * move it with clicks and the close button while watching three things: the screen's state, the
 * detail on the preview gun and the detail installed on the hero. Preview and installation are
 * kept apart on purpose here, since trying a detail on must not change the hero's weapon until the
 * list is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailCard.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailsView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryFixture.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryHeroView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryWeaponView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailPointView.h"
#include "Plugins/Corvel/Elements/Events/Event.h"

namespace {

using namespace ArmoryTesting;
using Corvel::Entities::EntityPtr;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

// The armory screen with its hero strip, preview gun, detail points and detail list.
const char* ARMORY = R"({"name": "Armory", "components": [{"$type": "Game::Meta::ArmoryView", "canvasGroup": {"$ref": "group"}, "useScale": false,
    "CloseButton": {"$ref": "close"}, "backButton": {"$ref": "back"}, "heroContainer": {"$ref": "heroes"},
    "weaponView": {"$ref": "weapon"}, "editWeaponView": {"$ref": "details"},
    "heroCardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "HeroCard", "components": [{"$type": "Game::Meta::ArmoryHeroView"}, {"$type": "Engine::UI::Button"}]}}},
    {"$type": "Engine::UI::CanvasGroup", "$id": "group"}],
  "children": [
    {"name": "Close", "components": [{"$type": "Modules::BaseUI::SimpleButton", "$id": "close"}, {"$type": "Engine::UI::Button"}]},
    {"name": "Back", "components": [{"$type": "Modules::BaseUI::SimpleButton", "$id": "back"}, {"$type": "Engine::UI::Button"}]},
    {"name": "Heroes", "transform": {"$id": "heroes"}},
    {"name": "Weapon", "components": [{"$type": "Game::Meta::ArmoryWeaponView", "$id": "weapon", "PreviewWeapon": {"$ref": "gun"},
        "armoryView": {"$ref": "armory"}, "armoryDetailsView": {"$ref": "details"}, "pointContainer": {"$ref": "points"},
        "pointTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Point", "components": [{"$type": "Game::Meta::DetailPointView"}, {"$type": "Engine::UI::Button"}]}}}],
     "children": [{"name": "Gun", "components": [{"$type": "Corvel::Entities::SceneEntity", "$id": "gun"}]},
                  {"name": "Points", "transform": {"$id": "points"}}]},
    {"name": "Details", "components": [{"$type": "Game::Meta::ArmoryDetailsView", "$id": "details", "armoryView": {"$ref": "armory"},
        "container": {"$ref": "cards"},
        "cardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "DetailCard", "components": [{"$type": "Game::Meta::ArmoryDetailCard"}, {"$type": "Engine::UI::Button"}]}}}],
     "children": [{"name": "Cards", "transform": {"$id": "cards"}}]}]})";

// Each test starts with three shotgun heroes who have the same barrel installed, a second,
// Uncommon barrel that nobody has installed, and a built armory whose screen is still closed.
class ArmoryFlow : public ArmoryFixture {
protected:
    // The order matters: configurations before heroes, the gun's values before its behaviour, and
    // the camp started last, when the building and its screen are registered.
    void SetUp() override {
        ArmoryFixture::SetUp();
        AddConfig(Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 3, {Stat(20, {10, 20, 30})}));
        AddConfig(Detail("SG_Barrel_Blue", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Uncommon, 3, {Stat(20, {50, 60})}));
        roman = AddHero("Roman", GunType::ShootGun, {{GunDetailType::Barrel, "SG_Barrel"}});
        // The rank is lowered after AddHero, which always sets it to 1. Standing between two
        // unlocked heroes, Lisa shows that the strip stops at her instead of skipping her.
        AddHero("Lisa", GunType::ShootGun, {{GunDetailType::Barrel, "SG_Barrel"}})->CommonStats->Rank->SetValue(0);
        AddHero("Max", GunType::ShootGun, {{GunDetailType::Barrel, "SG_Barrel"}});

        auto json = Engine::Json::parse(ARMORY);
        json["components"][0]["$id"] = "armory"; // the views refer back to the screen
        Engine::ObjectTemplate prefab;
        // The id has to be in the JSON before the prefab is instantiated, because the references
        // to "armory" in the weapon and detail views are resolved from it.
        prefab.SetRoot(json);
        root = prefab.Instantiate();
        screen = root->GetComponent<ArmoryView>();
        weapon = screen->WeaponView();
        // The preview gun installs raised details, as a weapon entity does.
        auto gun = weapon->PreviewWeapon();
        // The bare scene entity gets what a weapon entity would bring along: its transform, the
        // map of mounted details and the setup event. They are in place before the behaviour that
        // mounts the details is added.
        CoreAPI::AddTransform(*gun, gun->GameObject()->Transform());
        WeaponAPI::AddGunDetails(*gun, std::make_shared<Engine::Dictionary<GunDetailType, EntityPtr>>());
        WeaponAPI::AddSetupGunDetailAction(*gun, std::make_shared<Corvel::Elements::Event<EntityPtr>>());
        gun->AddBehaviour(std::make_shared<Game::Gameplay::GunDetailSetupBehaviour>());

        auto armoryObject = Engine::GameObject::Create("ArmoryBuilding");
        auto building = AddBuilding("Armory", Config("Armory", {}), CampPlaceType::Armory);
        building->Level()->SetValue(1);
        armory = armoryObject->AddComponent<ArmoryBuilding>();
        armory->SetCampBuilding(building);
        armory->SetArmoryView(screen);
        CampContextAPI::AddArmoryBuilding(*camp, armory);
        StartCamp();
    }

    // Reads the id from the entity mounted on the preview gun, not from the hero's data, so it
    // shows what the player sees. An empty string means that nothing is mounted in the barrel
    // slot.
    std::string PreviewBarrel() const {
        auto details = WeaponAPI::GetGunDetails(*weapon->PreviewWeapon());
        auto found = details->find(GunDetailType::Barrel);
        return found == details->end() ? "" : CoreAPI::GetID(*found->second)->Value();
    }

    std::shared_ptr<ArmoryDetailsView> Details() const { return weapon->DetailsView(); }

    // Looks the card up again on each call, since opening the list can build new cards; don't hold
    // the reference across a reopening. A missing id throws, which fails the test with the name in
    // the message instead of going on with a bad reference.
    ArmoryDetailCard& Card(const std::string& id) const {
        for (const auto& card : Details()->DetailCards())
            if (card->DetailData->Id == id) return *card;
        throw std::runtime_error("no card " + id);
    }

    std::shared_ptr<Game::Gameplay::HeroData> roman;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<ArmoryView> screen;
    std::shared_ptr<ArmoryWeaponView> weapon;
    std::shared_ptr<ArmoryBuilding> armory;
};

TEST_F(ArmoryFlow, CardsStopAtTheFirstLockedHeroAndReopeningSelectsTheFirstAgain) {
    armory->OpenBuilding();
    ASSERT_EQ(screen->Cards().size(), 1u); // Lisa is locked: Max gets no card either
    EXPECT_EQ(screen->SelectedHeroId(), "Roman");
    EXPECT_EQ(screen->CurrentState(), ArmoryViewState::ChooseHero);
    EXPECT_EQ(PreviewBarrel(), "SG_Barrel");
    EXPECT_TRUE(log->Contains("OnHeroCardClicked = Roman"));
    EXPECT_TRUE(log->Contains("Show weapon = 0, 1"));

    // Max has no card to click, so the handler is called directly with a null card. This moves the
    // selection off Roman, without which the last check would pass even if reopening kept the old
    // choice.
    screen->OnHeroCardClicked("Max", nullptr);
    EXPECT_EQ(screen->SelectedHeroId(), "Max");
    screen->CloseButtonClicked(); // ChooseHero: the whole screen hides
    EXPECT_TRUE(log->Contains("ArmoryView HIDE"));
    EXPECT_TRUE(screen->Cards().empty());
    screen->Show();
    EXPECT_EQ(screen->SelectedHeroId(), "Roman");
}

// The same walk is made twice with one difference, the level of the previewed barrel. At level 0,
// going back restores the old barrel and saves nothing; at level 1 it installs the new one and
// saves once.
TEST_F(ArmoryFlow, APreviewedDetailIsInstalledOnBackOnlyOnceItIsCreated) {
    armory->OpenBuilding();
    screen->OnEditButtonClicked();
    EXPECT_EQ(screen->CurrentState(), ArmoryViewState::EditWeapon);
    ASSERT_EQ(weapon->DetailPoints().size(), 1u);
    weapon->DetailPoints()[0]->Click();
    // The list opens on the installed detail, which is previewed at once.
    ASSERT_EQ(Details()->DetailCards().size(), 2u);
    EXPECT_EQ(screen->CurrentState(), ArmoryViewState::EditDetail);
    EXPECT_EQ(weapon->PreviewDetailId(), "SG_Barrel");

    Card("SG_Barrel_Blue").Click();
    Step();
    EXPECT_EQ(PreviewBarrel(), "SG_Barrel_Blue");
    EXPECT_TRUE(log->Contains("PreviewDetail: SG_Barrel_Blue"));
    // The close button goes back one state per click: EditDetail to EditWeapon, then to
    // ChooseHero, and from there it hides the screen.
    screen->CloseButtonClicked(); // back from EditDetail: a detail at level 0 is not installed
    EXPECT_EQ(screen->CurrentState(), ArmoryViewState::EditWeapon);
    // Both sides are checked: the hero's record never took the blue barrel, and the preview gun
    // has gone back to the installed one.
    EXPECT_EQ(roman->WeaponData->InstalledDetails.at(GunDetailType::Barrel), "SG_Barrel");
    EXPECT_EQ(PreviewBarrel(), "SG_Barrel");
    EXPECT_EQ(Saves(), 0);
    // Without these steps the list of points could still be empty, and the click on the first
    // point below would read past its end.
    Steps(3);
    ASSERT_EQ(weapon->DetailPoints().size(), 1u); // the points are back two frames later

    // Level 1 stands for a created detail. It is set straight on the data, so no upgrade runs and
    // no save is counted except the one made by installing.
    DetailOf(*roman, "SG_Barrel_Blue")->SetLevel(1);
    weapon->DetailPoints()[0]->Click();
    Card("SG_Barrel_Blue").Click();
    screen->CloseButtonClicked();
    EXPECT_EQ(roman->WeaponData->InstalledDetails.at(GunDetailType::Barrel), "SG_Barrel_Blue");
    EXPECT_EQ(PreviewBarrel(), "SG_Barrel_Blue");
    EXPECT_EQ(Saves(), 1);

    screen->CloseButtonClicked(); // back from EditWeapon: the hero strip again
    EXPECT_EQ(screen->CurrentState(), ArmoryViewState::ChooseHero);
    EXPECT_EQ(screen->Cards().size(), 1u);
}

} // namespace
