/*
 * Pins the texts, keys and small calculations that UIUseCases supplies to the inventory views, by
 * comparing exact results. The fixture loads short stand-alone formats into the shared
 * Localization instance before each test and resets it afterwards, so the time and description
 * tests depend on that setup. The key, number and index checks pass plain values, while the dotted
 * line and colour checks need a real Text component.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;

namespace {

class UIUseCasesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each text shows its key's letter and the arguments, so tests read which parts were made.
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.TimeDays_Format": {"English": "{0}d"}, "UI.TimeHours_Format": {"English": "{0}h"},
            "UI.TimeMinutes_Format": {"English": "{0}m"}, "UI.TimeSeconds_Format": {"English": "{0}s"},
            "UI.RemainingTimeSeconds_Format": {"English": "{0}s left"},
            "UI.TimeDays_Size_Format": {"English": "{0}<{1}>d"}, "UI.TimeHours_Size_Format": {"English": "{0}<{1}>h"},
            "UI.TimeMinutes_Size_Format": {"English": "{0}<{1}>m"}, "UI.TimeSeconds_Size_Format": {"English": "{0}<{1}>s"},
            "Desc": {"English": "Description"}, "Info": {"English": "Info"}, "Effect": {"English": "Effect"}}})", "test"));
    }
    void TearDown() override {
        // Localization is a single shared instance, so without the reset these formats would still
        // be loaded when the next test starts.
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(UIUseCasesTest, DurationShowsLargerUnitsDownToMinutesAndSecondsOnlyUnderADay) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // 3725 splits into 3600 + 120 + 5, and 90061 drops its last second because a day is present.
    // 59.9996 already counts as a full minute. Negative input keeps its sign in each part, and
    // hours or minutes below zero are left out, so -3725 shows just its -5 seconds.
    const Case cases[] = {
        {45.0f, "45s"},
        {0.0f, "0s"},
        {3725.0f, "1h 2m 5s"},
        {3600.0f, "1h 0m 0s"},
        {59.9996f, "1m 0s"},
        {86400.0f, "1d 0h 0m"},
        {90061.0f, "1d 1h 1m"},
        {125.4f, "2m 5s"},
        {-30.0f, "-30s"},
        {-3725.0f, "-5s"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIUseCases::GetLocalizeFormatTime(c.seconds), c.expected) << c.seconds;
    // The wording for remaining time sits in the seconds format, so the minutes part looks the
    // same as in a plain duration.
    EXPECT_EQ(UIUseCases::GetLocalizeRemainingTime(65.0f), "1m 5s left");
    // The second argument fills {1} of the Size formats in each part, and whole sizes print
    // without decimals: 30, but 22.5.
    EXPECT_EQ(UIUseCases::GetFormatTime(3661.0f, 30.0f), "1<30>h 1<30>m 1<30>s");
    EXPECT_EQ(UIUseCases::GetFormatTime(5.0f, 22.5f), "5<22.5>s");
}

TEST_F(UIUseCasesTest, EnumerationKeysUseMemberNamesOrTheNumber) {
    EXPECT_EQ(UIUseCases::GetItemTypeLocalizationKey(InventoryItemType::BluePrints), "ItemType.BluePrints");
    // A value with no named member falls back to its number, so the call still yields a usable key
    // instead of failing.
    EXPECT_EQ(UIUseCases::GetItemTypeLocalizationKey(static_cast<InventoryItemType>(7)), "ItemType.7");
    EXPECT_EQ(UIUseCases::GetItemSortLocalizationKey(ItemsSortType::Quantity), "UI.ItemsSortType_Quantity");
    EXPECT_EQ(UIUseCases::GetCampPlaceTypeLocalizationKey(CampPlaceType::Infirmary), "CampPlaceType.Infirmary");
    EXPECT_EQ(UIUseCases::GetCampPlaceTypeLocalizationKey(static_cast<CampPlaceType>(1)), "CampPlaceType.1");
    EXPECT_EQ(UIUseCases::GetQuestTabStateLocalizationKey(QuestTabState::Note), "QuestTabState.Note");
    EXPECT_EQ(UIUseCases::GetGunDetailTypeLocalizationKey(Game::Gameplay::GunDetailType::Barrel), "GunDetailType.Barrel");
    // This function differs from the one above by a single letter in its name but returns the
    // plural key. Mixing them up would look up another text.
    EXPECT_EQ(UIUseCases::GetGunDetailsTypeLocalizationKey(Game::Gameplay::GunDetailType::Magazine), "GunDetailType.Magazines");
}

TEST_F(UIUseCasesTest, DescriptionBlockLocalisesAndTrimsOnlyTheEnd) {
    MetaDataInventoryItem meta;
    meta.Description_LocalizationKey = "Desc";
    meta.Info_LocalizationKey = "Info";
    meta.Effect_LocalizationKey = "Effect";
    EXPECT_EQ(UIUseCases::GetLocalizedDescriptionBlock(meta), "Description\n\nInfo\n\nEffect");
    // With the first two keys empty, one separator still stands before Effect, since the start is
    // not trimmed. With all three empty, the separator is itself at the end and goes.
    meta.Description_LocalizationKey.clear();
    meta.Info_LocalizationKey.clear();
    EXPECT_EQ(UIUseCases::GetLocalizedDescriptionBlock(meta), "\n\nEffect");
    meta.Effect_LocalizationKey.clear();
    EXPECT_EQ(UIUseCases::GetLocalizedDescriptionBlock(meta), "");
}

TEST_F(UIUseCasesTest, CountAndValueTexts) {
    EXPECT_EQ(UIUseCases::GetItemCountText(5), "<size=40>x</size> 5");
    EXPECT_EQ(UIUseCases::GetSmallItemCountText(5), "<size=24>x</size> 5");
    struct Case {
        float value;
        const char* expected;
    };
    // Whole values print without decimals, others with one. The choice is made before rounding, so
    // 12.04 gives 12.0 and 0.999999 gives 1.0 rather than 12 and 1.
    const Case cases[] = {{12.0f, "12"}, {12.5f, "12.5"}, {12.04f, "12.0"}, {-2.5f, "-2.5"}, {0.999999f, "1.0"}, {-3.0f, "-3"}, {0.0f, "0"}};
    for (const Case& c : cases) EXPECT_EQ(UIUseCases::GetValueText(c.value), c.expected) << c.value;
    EXPECT_EQ(UIUseCases::FormatLine("Damage", 2.5f, 14), "Damage....2.5");
    EXPECT_EQ(UIUseCases::GetFormatLocalize("{1} of {0}", 3, "five"), "five of 3");
}

TEST_F(UIUseCasesTest, DottedLineFillsTheTextRectangle) {
    auto object = Engine::GameObject::Create("Stat");
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 40.0f});
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(20.0f);
    // Headless each code point advances 10: "Hp 5" takes 40, so (200 - 40) / 10 dots fit.
    EXPECT_EQ(UIUseCases::GetDotsStatLine(*text, "Hp", 5.0f), "Hp" + std::string(16, '.') + "5");
    // Label and value now leave no room in the 200 wide rectangle, so the result must have no
    // dots, not a negative number of them.
    text->SetFontSize(200.0f);
    EXPECT_EQ(UIUseCases::GetDotsStatLine(*text, "Hp", 5.0f), "Hp5");
}

TEST_F(UIUseCasesTest, ColourLevelsAndIndexHelpers) {
    auto text = Engine::GameObject::Create("Price")->AddComponent<Engine::UI::Text>();
    UIUseCases::SetupColorText(*text, true);
    EXPECT_EQ(text->Color(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    UIUseCases::SetupColorText(*text, false);
    EXPECT_EQ(text->Color(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    using Range = std::array<int, 5>;
    // Five levels centred on the current one, with -1 for a place outside 0 to the maximum, which
    // is itself included: level 5 of 5 gives 3, 4, 5 and two empty places.
    EXPECT_EQ(UIUseCases::GetLevelRange(0, 5), (Range{-1, -1, 0, 1, 2}));
    EXPECT_EQ(UIUseCases::GetLevelRange(5, 5), (Range{3, 4, 5, -1, -1}));
    EXPECT_EQ(UIUseCases::GetLevelRange(1, 1), (Range{-1, 0, 1, -1, -1}));

    const std::vector<int> three{7, 8, 9};
    EXPECT_EQ(UIUseCases::MoveNextIndex(three, 0), 1);
    EXPECT_EQ(UIUseCases::MoveNextIndex(three, 2), 0);
    // An empty list gives 0 for any start index here; a bare modulo by the size would divide by
    // zero.
    EXPECT_EQ(UIUseCases::MoveNextIndex(std::vector<int>{}, 4), 0);
}
