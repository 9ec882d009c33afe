/*
 * Checks that the tips controller fills an image and two texts from one randomly chosen config
 * entry each time its object is enabled. Texts go through the localization singleton and the
 * config comes from an in-memory asset, so both are prepared in SetUp before Make instantiates a
 * tree. Toggling the object's active flag is what triggers a new pick.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/App/LoadingScreenTipsController.h"
#include "Support/EngineTest.h"

namespace {

// The localization data is shared by the whole process, so TearDown resets it to keep these keys
// out of later tests.
class LoadingScreenTips : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Tip.Kick": {"English": "Kick"}, "Tip.Kick.Text": {"English": "Kick the infected away"},
            "Tip.Roll": {"English": "Roll"}, "Tip.Roll.Text": {"English": "Roll under attacks"}}})", "test"));
        // The sprite names equal the English titles, \"Kick\" and \"Roll\", which lets a test
        // derive the expected title and description from the picture alone.
        files->Set("Configs/Tips.json", R"({"$type": "App::LoadingScreenTipsConfig", "TipsData": [
            {"TipSprite": {"$type": "Engine::Sprite", "name": "Kick", "path": "Sprites/Kick.png"},
             "TextData": [{"TipTitle_LocalizationKey": "Tip.Kick", "TipDescription_LocalizationKey": "Tip.Kick.Text"}]},
            {"TipSprite": {"$type": "Engine::Sprite", "name": "Roll", "path": "Sprites/Roll.png"},
             "TextData": [{"TipTitle_LocalizationKey": "Tip.Roll", "TipDescription_LocalizationKey": "Tip.Roll.Text"}]}]})");
        files->Set("Configs/NoTips.json", R"({"$type": "App::LoadingScreenTipsConfig", "TipsData": []})");
    }
    void TearDown() override {
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    // Builds a tree around the config at the given path. On a failed load it records a failure and
    // returns null, because a fatal ASSERT cannot be used in a function that returns a value;
    // callers must check the result.
    std::shared_ptr<Engine::GameObject> Make(const std::string& config) {
        files->Set("Templates/Tips.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Tips", "components": [
            {"$type": "App::LoadingScreenTipsController", "config": {"$asset": ")" + config + R"("},
             "tipImage": {"$ref": "image"}, "tipTitleText": {"$ref": "title"}, "tipDescriptionText": {"$ref": "description"}}],
            "children": [{"$id": "image", "components": [{"$type": "Engine::UI::Image"}]},
                         {"$id": "title", "components": [{"$type": "Engine::UI::Text", "text": "-"}]},
                         {"$id": "description", "components": [{"$type": "Engine::UI::Text"}]}]}})");
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Tips.json");
        EXPECT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        return asset ? asset->Instantiate() : nullptr;
    }
    // The index follows the order of children in Make's template: 0 is the image, 1 the title, 2
    // the description. Reordering them there breaks this lookup.
    static std::shared_ptr<Engine::UI::Text> TextAt(Engine::GameObject& tips, int child) {
        return tips.Transform()->GetChild(child)->GameObject()->GetComponent<Engine::UI::Text>();
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
};

} // namespace

TEST_F(LoadingScreenTips, EachEnableShowsARandomTipWithItsOwnPictureAndTexts) {
    auto tips = Make("Configs/Tips.json");
    ASSERT_TRUE(tips);
    auto image = tips->Transform()->GetChild(0)->GameObject()->GetComponent<Engine::UI::Image>();
    std::set<std::string> seen;
    // Forty picks make a missed tip very unlikely: with two equally likely tips, the chance that
    // all picks are the same is 1 in 2^39.
    for (int i = 0; i < 40; ++i) {
        tips->SetActive(false);
        tips->SetActive(true);
        // Fatal, because the next line dereferences the sprite.
        ASSERT_TRUE(image->Sprite());
        const std::string name = image->Sprite()->Name();
        seen.insert(name);
        EXPECT_EQ(TextAt(*tips, 1)->GetText(), name);
        EXPECT_EQ(TextAt(*tips, 2)->GetText(), name == "Kick" ? "Kick the infected away" : "Roll under attacks");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Kick", "Roll"}));
}

TEST_F(LoadingScreenTips, AConfigWithoutTipsLeavesTheTextsAlone) {
    auto tips = Make("Configs/NoTips.json");
    ASSERT_TRUE(tips);
    // \"-\" is the title text written in the template, so finding it unchanged shows that nothing
    // was assigned. The empty log shows that an empty list is not reported as a problem.
    EXPECT_EQ(TextAt(*tips, 1)->GetText(), "-");
    EXPECT_TRUE(log->Entries().empty());
}
