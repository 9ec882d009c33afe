/*
 * Checks the speed-up popup and its fade without a hospital: the popup, its shower and three
 * buttons are built by hand on one root object, and a recording presenter stands at the other end.
 * A wallet value and a price go in through ShowPopup, button presses follow, and the outcome is
 * read from the wallet, the text and the recorded calls. The wallet is static, so the fixture
 * zeroes it before and after a test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/PopupShower.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;
using Game::Shop::ShopManager;

// Records what the popup asked for.
class Presenter : public virtual IAdsViewPresenter {
public:
    void OnViewAdsButtonClicked() override { calls.push_back("ads"); }
    // Keeps order and repetition, so comparing the whole list also catches a call made twice.
    std::vector<std::string> calls;
};

// Grants the speed-up for the payment itself.
class PayingPresenter : public Presenter {
public:
    // Without this override a payment arrives as an ad request, which is what the plain Presenter
    // records as "ads".
    void OnHardCurrencyPaid() override { calls.push_back("paid"); }
};

// The button becomes a child of the given object, so it is active in the scene only while that
// parent is. The engine's Button is added before the SimpleButton, the same order as in the
// screen's scene data.
std::shared_ptr<Modules::BaseUI::SimpleButton> MakeButton(const std::shared_ptr<Engine::GameObject>& parent, const char* name) {
    auto object = Engine::GameObject::Create(name);
    object->Transform()->SetParent(parent->Transform());
    object->AddComponent<Engine::UI::Button>();
    return object->AddComponent<Modules::BaseUI::SimpleButton>();
}

class PopupTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ShopManager::HardCurrency().SetValue(0);
        root = Engine::GameObject::Create("Popup");
        // Inactive while components are added and wired; showing the popup is what turns it on.
        root->SetActive(false);
        group = root->AddComponent<Engine::UI::CanvasGroup>();
        shower = root->AddComponent<PopupShower>();
        shower->SetCanvasGroup(group);
        // The shower scales the root itself, so the fade test reads the scale from root.
        shower->SetScaleTransform(root->Transform());
        popup = root->AddComponent<HardCurrencyAcceleratePopup>();
        currency = root->AddComponent<Engine::UI::Text>();
        popup->SetHardCurrencyText(currency);
        confirm = MakeButton(root, "Confirm");
        ads = MakeButton(root, "Ads");
        close = MakeButton(root, "Close");
        popup->SetConfirmButton(confirm);
        popup->SetViewAdsButton(ads);
        popup->SetCloseButton(close);
        popup->SetPopupShower(shower);
        popup->Construct(presenter);
    }

    void TearDown() override {
        ShopManager::HardCurrency().SetValue(0);
        EngineTest::TearDown();
    }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::UI::CanvasGroup> group;
    std::shared_ptr<PopupShower> shower;
    std::shared_ptr<HardCurrencyAcceleratePopup> popup;
    std::shared_ptr<Engine::UI::Text> currency;
    std::shared_ptr<Modules::BaseUI::SimpleButton> confirm, ads, close;
    std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
};

TEST_F(PopupTest, TheWalletDecidesTheConfirmButtonAndTheTextColour) {
    struct Case {
        int wallet;
        const char* text;
        bool canPay;
    };
    // One below the price, exactly the price, and above it: the boundary case 15 must count as
    // payable. The text is wallet over price and is not capped, hence "40/15".
    for (const Case& test : {Case{14, "14/15", false}, Case{15, "15/15", true}, Case{40, "40/15", true}}) {
        SCOPED_TRACE(test.text);
        ShopManager::HardCurrency().SetValue(test.wallet);
        popup->ShowPopup(15, false);
        EXPECT_EQ(currency->GetText(), test.text);
        EXPECT_EQ(currency->Color(), test.canPay ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
        EXPECT_EQ(confirm->IsInteractable(), test.canPay);
        // The ad button follows the second argument of ShowPopup and not the wallet; it stays off
        // even with 40 in hand.
        EXPECT_FALSE(ads->IsInteractable());
    }
    popup->ShowPopup(15, true);
    EXPECT_TRUE(ads->IsInteractable());
}

TEST_F(PopupTest, ConfirmPaysOnlyWhatTheWalletHoldsThenHandsThePaymentOn) {
    // SetUp leaves the root inactive, so it is shown before any button is pressed.
    popup->Show();
    ShopManager::HardCurrency().SetValue(14);
    popup->ShowPopup(15, true);
    confirm->Click(); // a press from code reaches a deactivated button too
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 14);
    EXPECT_TRUE(presenter->calls.empty());

    // 20 - 15 leaves 5. The text and the button update without another ShowPopup, and since 5 is
    // below 15 a second payment is blocked.
    ShopManager::HardCurrency().SetValue(20);
    popup->ShowPopup(15, true);
    confirm->Click();
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 5);
    EXPECT_EQ(currency->GetText(), "5/15");
    EXPECT_FALSE(confirm->IsInteractable());
    // The default hand-over is the presenter's ad request.
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"ads"}));

    auto paying = std::make_shared<PayingPresenter>();
    // Construct replaces the presenter on a popup already in use. The exact list below shows that
    // payment and ad press each reach the new one once.
    popup->Construct(paying);
    ShopManager::HardCurrency().SetValue(15);
    popup->ShowPopup(15, true);
    confirm->Click();
    ads->Click();
    EXPECT_EQ(paying->calls, (std::vector<std::string>{"paid", "ads"}));
}

TEST_F(PopupTest, TheShowerPopsInAndTheCloseButtonHidesAfterTheFade) {
    popup->Show();
    EXPECT_TRUE(root->ActiveSelf());
    // The state flips and input is accepted at once, while the alpha still starts from 0.
    EXPECT_FALSE(shower->IsHide());
    EXPECT_TRUE(group->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Steps(40); // 0.8 s
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(root->Transform()->LocalScale().x, 1.0f);

    close->Click();
    // Hiding works the other way round: input is cut immediately, but the object stays active
    // until the fade has run, otherwise it would vanish without one.
    EXPECT_TRUE(shower->IsHide());
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(root->ActiveSelf());
    Steps(40);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(root->ActiveSelf());

    // Locked: nothing changes.
    shower->Show(true);
    EXPECT_TRUE(shower->IsHide());
}

} // namespace
