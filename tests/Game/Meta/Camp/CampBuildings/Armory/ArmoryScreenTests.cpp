/*
 * Checks the armory's separate parts one at a time, each built from a small JSON prefab with just
 * the children it writes to: the camera's framing, the text of a stat change, material lines,
 * detail cards, the upgrade window and the stat panel. The tests give a part its data, call its
 * update by hand and read back the texts, colours and visible children. The upgrade window also
 * works with a real controller and the camp's storage, so there the materials, the detail's level
 * and the saves are followed through two upgrades.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryCameraController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailCard.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryFixture.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryUpgradeStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryWeaponView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailMaterialView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatView.h"
#include "Support/ArmoryData.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveStat.h"

namespace {

using namespace ArmoryTesting;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;
using Game::Gameplay::DetailStatInfo;

std::shared_ptr<Engine::GameObject> Make(const std::string& json) {
    Engine::ObjectTemplate prefab;
    prefab.SetRoot(Engine::Json::parse(json));
    return prefab.Instantiate();
}

// Looks at direct children only and returns the first with that name, or null when there is none.
// Nested objects have to be reached one level at a time.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& child : root->Transform()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

// Expects the child and its Text to exist; neither is checked, so a misspelt name crashes the test
// instead of failing it.
std::string TextOf(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    return Child(root, name)->GetComponent<Engine::UI::Text>()->GetText();
}

// A stat line: name text on itself, value text on its child "Value".
const char* STAT_LINE = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Line", "components": [
    {"$type": "Game::Meta::ArmoryDetailStatView", "text": {"$ref": "name"}, "valueText": {"$ref": "value"}},
    {"$type": "Engine::UI::Text", "$id": "name"}], "children": [{"name": "Value", "components": [{"$type": "Engine::UI::Text", "$id": "value"}]}]}})";

// Adds English texts to the armory fixture, so that expectations can compare whole lines such as
// "Damage 40" or "Armory 2".
class ArmoryScreens : public ArmoryFixture {
protected:
    void SetUp() override {
        ArmoryFixture::SetUp();
        // The texts with {0} and {1} are patterns filled in by the views: "Armory {0}" becomes
        // "Armory 2" for a locked card. If loading fails, the fatal assertion keeps the test body
        // from running, so it doesn't report a row of wrong texts.
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.Gun_Damage": {"English": "Damage"}, "UI.Gun_Accuracy": {"English": "Accuracy"}, "UI.Gun_Weight": {"English": "Weight"},
            "UI.Gun_FireRate": {"English": "Fire rate"}, "UI.Gun_Balance": {"English": "Balance"}, "UI.Gun_AmmoCapacity": {"English": "Ammo"},
            "UI.UpgradeArmoryToUnlock": {"English": "Armory {0}"}, "UI.Armory_DPS": {"English": "{0} / {1}"},
            "UI.YouDontHaveResources": {"English": "Short"}, "UI.YouDontHaveResourcesToPart": {"English": "Enough"},
            "UI.DetailImprovedToTheMaximumLevel": {"English": "Max"}}})", "test"));
    }

    // The stat line's template is spliced into the card's JSON. The object is also kept in the
    // card field, which CardStats and the Child lookups read, so call this before either of them;
    // a second call replaces the card they look at.
    std::shared_ptr<ArmoryDetailCard> MakeCard() {
        card = Make(std::string(R"({"name": "Card", "components": [{"$type": "Game::Meta::ArmoryDetailCard",
            "levelName": {"$ref": "level"}, "lockedText": {"$ref": "locked"}, "lockView": {"$ref": "lock"},
            "canCreateView": {"$ref": "create"}, "statContainer": {"$ref": "stats"}, "statTemplate": )") + STAT_LINE + R"(}],
            "children": [{"name": "Level", "components": [{"$type": "Engine::UI::Text", "$id": "level"}]},
                         {"name": "Lock", "$id": "lock", "components": [{"$type": "Engine::UI::Text", "$id": "locked"}]},
                         {"name": "Create", "$id": "create"}, {"name": "Stats", "transform": {"$id": "stats"}}]})");
        return card->GetComponent<ArmoryDetailCard>();
    }

    // One string for each stat line in the order shown, with name and value joined by a space. A
    // card without stats gives an empty list.
    std::vector<std::string> CardStats() const {
        std::vector<std::string> lines;
        for (const auto& line : Child(card, "Stats")->Transform()->Children())
            lines.push_back(line->GetComponent<Engine::UI::Text>()->GetText() + " " + TextOf(line, "Value"));
        return lines;
    }

    std::shared_ptr<Engine::GameObject> card;
};

// The camera needs no camp or heroes, so these tests stay on the plain engine fixture.
class ArmoryCamera : public EngineTesting::EngineTest {};

TEST_F(ArmoryCamera, FramingCentresTheWidestPointsPullsBackAndKeepsTheMinimumX) {
    auto cameraObject = Engine::GameObject::Create("Camera");
    auto weapon = Engine::GameObject::Create("Weapon");
    auto camera = cameraObject->AddComponent<ArmoryCameraController>();
    camera->SetParts(cameraObject->Transform(), weapon->Transform());
    // The two points are 1 apart on x with their middle at 0.5. That width also moves the camera
    // back beyond the given depth, from -0.7 to -1.2.
    camera->SetPoints({{0, 0, 0}, {1, 0.5f, 0}}, -0.7f, true);
    EXPECT_FLOAT_EQ(camera->Target().x, 0.3f); // 0.5 - 0.3 raised to the minimum
    EXPECT_NEAR(camera->Target().y, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->Target().z, -1.2f);
    // A detail: no minimum x, the nearer depth wins for a narrow frame.
    camera->SetPoints({{0, 0, 0}, {0.1f, 0, 0}}, -0.4f, false);
    // The offset grows with the width: the middle is 0.05, and 0.3 times the width of 0.1 is taken
    // off, which leaves 0.02. With the minimum still on, this would be 0.3.
    EXPECT_NEAR(camera->Target().x, 0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->Target().z, -0.4f);
    // The gun's own points are mirrored on x about the weapon.
    weapon->Transform()->SetPosition({2, 0, 0});
    std::map<int, Game::Gameplay::GunModelPoint> points;
    points.emplace(1, Game::Gameplay::GunModelPoint({1, 0, 0}));
    points.emplace(2, Game::Gameplay::GunModelPoint({-1, 0, 0}));
    camera->SetPoints(points);
    // Around the weapon at x = 2 the points lie at 1 and 3, so the middle is 2 and the width 2.
    // Taking off 0.3 times the width gives 1.4.
    EXPECT_FLOAT_EQ(camera->Target().x, 2.0f - 2.0f * 0.3f);
}

// The text depends on the difference of the two values and on the stat's flags. From 1.1 to 1.2 a
// percentage stat reads "10%", or "+10%" when it has a prefix, while a plain stat gets its plus
// sign without one.
TEST(ArmoryUpgradeStat, TheChangeRoundsHalfToEvenAndReadsLikeItsStat) {
    struct Case {
        float value, next;
        bool percentage, prefix;
        std::string text;
    };
    const std::vector<Case> cases = {
        {10, 12.5f, false, false, "+2.5"}, {1.1f, 1.2f, true, false, "10%"}, {1.1f, 1.2f, true, true, "+10%"},
        {10, 10, false, false, ""},        {12, 10, false, false, "-2"},     {0.125f, 0.13f, false, false, "0"},
    };
    for (const Case& c : cases) {
        DetailStatInfo info;
        info.Value = c.value;
        info.IsPercentageValue = c.percentage;
        info.HavePrefix = c.prefix;
        EXPECT_EQ(ArmoryUpgradeStatView::UpgradeText(info, c.next), c.text) << c.value << " -> " << c.next;
    }
}

TEST_F(ArmoryScreens, AMaterialLineReadsHeldOverNeededInItsColour) {
    auto line = Make(R"({"name": "Material", "components": [{"$type": "Game::Meta::UpgradeDetailMaterialView", "itemCount": {"$ref": "count"}},
                                                           {"$type": "Engine::UI::Text", "$id": "count"}]})");
    auto view = line->GetComponent<UpgradeDetailMaterialView>();
    // The needed amount comes first and the held loot second, the reverse of the printed "3/5".
    // Red goes with too few, green with enough.
    view->Construct({5, Loot(wood, 3), false});
    EXPECT_EQ(view->ItemCount()->GetText(), "3/5");
    EXPECT_EQ(view->ItemCount()->Color(), Engine::Color(1, 0, 0, 1));
    view->Construct({5, Loot(wood, 7), true});
    EXPECT_EQ(view->ItemCount()->Color(), Engine::Color(0, 1, 0, 1));
}

TEST_F(ArmoryScreens, CardsShowTheirLevelTheCreateLookOrTheLockAndAtMostTwoStats) {
    // Placed second of three, the hidden stat uses up one of the card's two places. The third stat
    // is visible but comes too late, so one line is left.
    auto hidden = Stat(43, {60, 70});
    hidden->Hide = true;
    AddConfig(Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 5,
                     {Stat(20, {10, 20, 30, 40}), hidden, Stat(208, {1, 2})}));
    AddConfig(Detail("SG_Barrel_Blue", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Uncommon, 5, {Stat(20, {5})}));
    auto hero = AddHero("Roman", GunType::ShootGun);
    auto barrel = DetailOf(*hero, "SG_Barrel");
    auto blue = DetailOf(*hero, "SG_Barrel_Blue");

    auto view = MakeCard();
    // Level 4 picks the fourth value of the stat, 40, as the values start at level 1.
    barrel->SetLevel(4);
    view->Construct(barrel, "", Engine::Color::White(), 1);
    EXPECT_EQ(view->LevelName()->GetText(), "4 LVL");
    // The hidden second stat is not replaced by the third.
    EXPECT_EQ(CardStats(), (std::vector<std::string>{"Damage 40"}));
    EXPECT_FALSE(Child(card, "Lock")->ActiveSelf());

    // A detail at level 0 isn't created yet. The card then has no level text and shows the value
    // of the first level, 5, as what creating it would give. The same card object is filled again,
    // so the earlier "Damage 40" line has to be gone.
    blue->SetLevel(0);
    view->Construct(blue, "", Engine::Color::White(), 2);
    EXPECT_EQ(view->LevelName()->GetText(), "");
    EXPECT_TRUE(Child(card, "Create")->ActiveSelf());
    EXPECT_EQ(CardStats(), (std::vector<std::string>{"Damage 5"}));

    view->Construct(blue, "", Engine::Color::White(), 1); // an Uncommon detail needs armory level 2
    EXPECT_TRUE(view->IsLocked());
    EXPECT_TRUE(Child(card, "Lock")->ActiveSelf());
    EXPECT_EQ(view->LockedText()->GetText(), "Armory 2");
    // The lock wins over the create look: the detail is still at level 0, but the stat lines from
    // the previous fill are removed and none are added.
    EXPECT_TRUE(CardStats().empty());
}

// An upgrade window over one barrel with three levels, the hero who has it installed, and an empty
// choice of what to show until ShowUpgrade is called.
class UpgradeWindow : public ArmoryScreens {
protected:
    void SetUp() override {
        ArmoryScreens::SetUp();
        auto config = Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 3, {Stat(20, {10, 12.5f, 15})});
        // The entry's index is the level being left: entry 1 is paid for going from level 1 to 2.
        // The others stay without materials, so the step from 2 to 3 is free.
        config->DetailUpgradeTable.UpgradeConditions[1] = Entry({{Loot(wood, 5)}});
        AddConfig(config);
        hero = AddHero("Roman", GunType::ShootGun, {{GunDetailType::Barrel, "SG_Barrel"}});
        upgrades = Engine::GameObject::Create("Upgrades")->AddComponent<UpgradeDetailController>();
        // The controller is put on the camp context before the window is created and stepped, so
        // it is there when the window needs it.
        CampContextAPI::AddUpgradeDetailController(*camp, upgrades);
        root = Make(std::string(R"({"name": "Window", "components": [{"$type": "Game::Meta::UpgradeDetailView",
            "haveResources": {"$ref": "resources"}, "upgradeButton": {"$ref": "upgrade"}, "levelName": {"$ref": "level"},
            "container": {"$ref": "materials"}, "statContainer": {"$ref": "stats"},
            "materialTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Material", "components": [
                {"$type": "Game::Meta::UpgradeDetailMaterialView", "itemCount": {"$ref": "count"}}, {"$type": "Engine::UI::Text", "$id": "count"}]}},
            "statTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Stat", "components": [
                {"$type": "Game::Meta::ArmoryUpgradeStatView", "statValue": {"$ref": "value"}, "statUpgrade": {"$ref": "change"}}],
                "children": [{"name": "Value", "components": [{"$type": "Engine::UI::Text", "$id": "value"}]},
                             {"name": "Change", "components": [{"$type": "Engine::UI::Text", "$id": "change"}]}]}}}],
            "children": [{"name": "Resources", "components": [{"$type": "Engine::UI::Text", "$id": "resources"}]},
                         {"name": "Level", "components": [{"$type": "Engine::UI::Text", "$id": "level"}]},
                         {"name": "Upgrade", "components": [{"$type": "Modules::BaseUI::SimpleButton", "$id": "upgrade"}, {"$type": "Engine::UI::Button"}]},
                         {"name": "Materials", "transform": {"$id": "materials"}}, {"name": "Stats", "transform": {"$id": "stats"}}]})"));
        window = root->GetComponent<UpgradeDetailView>();
        // One step passes before a test touches the window, so that it isn't used in the frame it
        // was created in.
        Step();
    }

    // Asks whether the button's object is active, which is how the window hides it, not whether a
    // click would be accepted.
    bool ButtonUp() const { return Child(root, "Upgrade")->ActiveSelf(); }

    std::shared_ptr<Game::Gameplay::HeroData> hero;
    std::shared_ptr<UpgradeDetailController> upgrades;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<UpgradeDetailView> window;
};

TEST_F(UpgradeWindow, ShortMaterialsHideTheButtonAndAnUpgradeRefreshesTheWindowUpToTheTop) {
    // Three wood against the five needed for level 2: the upgrade is two short.
    storage->AddItems(*wood, 3);
    window->ShowUpgrade("Roman", "SG_Barrel");
    ASSERT_EQ(window->MaterialsView().size(), 1u);
    EXPECT_EQ(window->MaterialsView()[0]->ItemCount()->GetText(), "3/5");
    EXPECT_FALSE(ButtonUp());
    EXPECT_EQ(window->HaveResources()->GetText(), "Short");
    ASSERT_EQ(window->StatList().size(), 1u);
    EXPECT_EQ(window->StatList()[0]->StatValue()->GetText(), "10");
    // The installed barrel is at level 1 with damage 10, and the next value is 12.5, hence "+2.5".
    EXPECT_EQ(window->StatList()[0]->StatUpgrade()->GetText(), "+2.5");

    storage->AddItems(*wood, 2);
    // Adding to the storage alone isn't relied on to change the window; it is asked to read the
    // amounts again. Now 3 + 2 wood meets the five needed.
    window->UpdateMaterialsInfo();
    EXPECT_TRUE(ButtonUp());
    EXPECT_EQ(window->HaveResources()->GetText(), "Enough");
    window->UpgradeButton()->Click();
    EXPECT_EQ(DetailOf(*hero, "SG_Barrel")->Level->Value(), 2);
    EXPECT_TRUE(log->Contains("Upgrade detail SG_Barrel to level 2"));
    EXPECT_EQ(Saves(), 2); // the controller's and the window's

    // Without a preview gun holding the detail the window is not refreshed; asked again it is.
    window->UpdateMaterialsInfo();
    EXPECT_EQ(window->StatList()[0]->StatValue()->GetText(), "12.5");
    // This second upgrade needs no wood and brings the barrel to level 3, the last of its three
    // steps. From there the window has no materials to list and no button to offer.
    window->UpgradeButton()->Click();
    window->UpdateMaterialsInfo();
    EXPECT_EQ(window->HaveResources()->GetText(), "Max");
    EXPECT_TRUE(window->MaterialsView().empty());
    EXPECT_FALSE(ButtonUp());
    // The button is hidden by now, so the method is called directly. At the top level the request
    // is refused and logged with the level unchanged at 3.
    window->UpgradeDetail();
    EXPECT_TRUE(log->Contains("Can't upgrade detail SG_Barrel with level 3"));
}

TEST_F(ArmoryScreens, TheStatPanelReadsThePreviewGunsStats) {
    auto root = Make(WEAPON_VIEW);
    auto view = root->GetComponent<ArmoryWeaponView>();
    auto gun = view->PreviewWeapon();
    // Puts a fixed stat on the preview gun under the key the panel reads, so no detail or hero is
    // needed here.
    auto stat = [&](int key, float value) { gun->AddValue(key, EngineTesting::Stat(value)); };
    stat(WeaponAPI::ChargingPeriodStat, 120);
    stat(CoreAPI::DamageStat, 10);
    stat(WeaponAPI::ShootProjectileCountStat, 2);
    stat(WeaponAPI::ShootAngleStat, 7.5f);
    stat(WeaponAPI::BalanceStat, 5);
    stat(WeaponAPI::MaxPatronMagazineCountStat, 6.9f);
    stat(WeaponAPI::DetailWeghtStat, 1.25f);

    view->UpdateWeaponStats();
    // The first number is 10 damage times 2 projectiles. The second is 40, what 20 a shot gives at
    // 120 shots a minute, or two a second.
    EXPECT_EQ(view->DamageText()->GetText(), "20 / 40");
    ASSERT_EQ(view->WeaponStatViews().size(), 5u);
    std::vector<std::string> rows;
    std::vector<float> fills;
    for (const auto& row : view->WeaponStatViews()) {
        rows.push_back(row->Text()->GetText() + " " + row->ValueText()->GetText());
        fills.push_back(row->ProgressBar()->ProgressImage()->FillAmount());
    }
    // The rows have their own order, not the one in which the stats were added. Ammo drops its
    // fraction, 6.9 to 6, and the weight of 1.25 is shown with one decimal as 1.2.
    EXPECT_EQ(rows, (std::vector<std::string>{"Fire rate 120", "Accuracy 7.5%", "Balance 5", "Ammo 6", "Weight 1.2"}));
    EXPECT_FLOAT_EQ(fills[0], 0.2f);
    // The accuracy bar is the percentage as a fraction: 7.5 of 100.
    EXPECT_FLOAT_EQ(fills[1], 0.075f);
    // That is 5 over 20, with both projectiles counted in the shot.
    EXPECT_FLOAT_EQ(fills[2], 0.25f); // balance over one shot's damage
    EXPECT_FALSE(view->WeaponStatViews()[3]->ProgressBar()->GameObject()->ActiveSelf());

    view->UpdateWeaponStats(); // rebuilt, not appended
    EXPECT_EQ(view->WeaponStatViews().size(), 5u);
}

} // namespace
