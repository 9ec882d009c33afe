/*
 * Ties the shop screen to the game cycle and to the save. ShopModule forwards the cycle's calls to
 * ShopView, which builds its controllers and presenters in OnInitGame and starts them in
 * OnStartGame. ShopSaveLoader reads and writes the wallet, the countdowns and the recommendation
 * page through the same view, calling OnInitGame first because it may arrive before the module
 * does. Saved state should be set before OnStartGame, since that is where the recommendation page
 * is either resumed or drawn again.
 */
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopTabsPresenter.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopTabView.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Game/_Dev/Shop/Scripts/ShopModule.h"
#include "Game/_Dev/Shop/Scripts/ShopSaveLoader.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;

// ---- the screen

ShopView::ShopView() = default;
// Repeats the clean-up of OnDestroy, for a view that goes away without that call. Unsubscribe may
// run twice because its flag is cleared the first time.
ShopView::~ShopView() {
    Unsubscribe();
    if (_shopItemDetailViewPresenter) _shopItemDetailViewPresenter->Dispose();
    // The tabs presenter refers to the items presenter: it goes first.
    _shopTabsPresenter.reset();
    _shopItemsPresenter.reset();
}

// Builds the parts once and subscribes the money text, but starts nothing. The module, OnStartGame
// and the save loader all call it, so whichever comes first does the work.
void ShopView::OnInitGame() {
    // The recommendation controller doubles as the sign that everything below exists. Without this
    // return a late call would replace controllers that already hold loaded state and subscribe to
    // the wallet again.
    if (_shopRecommendationController) return;
    // With no provider assigned, a default-constructed one is shared by all the parts built here.
    auto provider = _shopItemConfigsProvider ? _shopItemConfigsProvider : std::make_shared<Shop::ShopItemConfigsProvider>();
    _shopRecommendationController = std::make_shared<ShopRecommendationController>(provider);
    _shopItemTimersController = std::make_shared<ShopItemTimersController>(*provider);
    // Needs the view to be owned by a shared pointer already, so this method cannot be called from
    // a constructor.
    const auto self = std::static_pointer_cast<ShopView>(shared_from_this());
    _shopItemsPresenter = std::make_unique<ShopItemsPresenter>(self, provider, _itemRarityConfig, _bigShopItemViewTemplate,
                                                               _smallShopItemViewTemplate, _shopRecommendationController);
    // An expired checkout gives a null pointer here; the observer then never subscribes and no
    // purchase is granted.
    _shopItemPurchaseObserver = std::make_shared<Shop::ShopItemPurchaseObserver>(_shopCheckout.lock(), provider);
    if (_shopItemDetailViewPresenter) _shopItemDetailViewPresenter->Construct(_shopItemsPresenter.get());
    _shopTabsPresenter = std::make_unique<ShopTabsPresenter>(self, _tabViews, *_shopItemsPresenter);
    Shop::ShopManager::HardCurrency().Subscribe(Engine::Action<int>::Bind<&ShopView::OnChangedMoney>(this));
    _walletSubscribed = true;
}

// The order matters: recommendations start first so that a page exists when the items presenter
// starts, and the tabs start after the items they refer to.
void ShopView::OnStartGame() {
    OnInitGame();
    _shopRecommendationController->OnStartGame();
    _shopItemsPresenter->OnStartGame();
    // Before the observer: the success notice comes before the granting.
    if (_shopItemDetailViewPresenter) _shopItemDetailViewPresenter->OnStartGame();
    if (_shopItemPurchaseObserver) _shopItemPurchaseObserver->OnStartGame();
    _shopTabsPresenter->OnStartGame();
    _shopItemTimersController->OnStartGame();
    // Writes the current balance straight away, so the text does not wait for the next change.
    OnChangedMoney(Shop::ShopManager::HardCurrency().Value());
    // Guards against a repeated start; OnFinishGame clears the flag, so a later start subscribes
    // again.
    if (!_showSubscribed) {
        OnShow.Subscribe(Engine::Action<>::Bind<&ShopView::OnViewShow>(this));
        OnHide.Subscribe(Engine::Action<>::Bind<&ShopView::OnViewHide>(this));
        _showSubscribed = true;
    }
}

// Stops the goods' countdowns and the show and hide handlers. The wallet subscription stays until
// Unsubscribe, so the text keeps following the money.
void ShopView::OnFinishGame() {
    if (_shopItemTimersController) _shopItemTimersController->OnFinishGame();
    if (_showSubscribed) {
        OnShow.Unsubscribe(Engine::Action<>::Bind<&ShopView::OnViewShow>(this));
        OnHide.Unsubscribe(Engine::Action<>::Bind<&ShopView::OnViewHide>(this));
        _showSubscribed = false;
    }
}

// Advances only the recommendation countdown. The goods' countdowns run in their own one-second
// routine and must not be ticked here too.
void ShopView::OnTick(float deltaTime) {
    if (_shopRecommendationController) _shopRecommendationController->Countdown()->Tick(deltaTime);
}

// The new duration is set before the reset, so the restarted countdown runs for the new length.
// The current page stays until that countdown completes.
void ShopView::UpdateDailyTimerDuration(float duration) {
    if (!_shopRecommendationController) return;
    _shopRecommendationController->Countdown()->SetDuration(duration);
    _shopRecommendationController->Countdown()->ResetAndStart();
}

void ShopView::UpdateRecommendations() {
    if (_shopRecommendationController) _shopRecommendationController->UpdateRecommendations();
}

void ShopView::OnChangedMoney(int money) {
    if (auto text = _hardCurrencyText.lock()) text->SetText(std::to_string(money));
}

// The camp navigation is hidden while the shop is up, and OnViewHide brings it back; without a
// camp or a navigation view both do nothing.
void ShopView::OnViewShow() {
    auto camp = CampContext::Instance();
    std::shared_ptr<CampNavigationView> navigation;
    if (camp && CampContextAPI::TryGetCampNavigationView(*camp, navigation)) navigation->Hide();
}

void ShopView::OnViewHide() {
    auto camp = CampContext::Instance();
    std::shared_ptr<CampNavigationView> navigation;
    if (camp && CampContextAPI::TryGetCampNavigationView(*camp, navigation)) navigation->Show();
}

void ShopView::OnDestroy() {
    Unsubscribe();
    if (_shopItemDetailViewPresenter) _shopItemDetailViewPresenter->Dispose();
    // The checkout may outlive the screen: a destroyed screen grants nothing.
    _shopItemPurchaseObserver.reset();
    CampScreenView::OnDestroy();
}

// Called from both OnDestroy and the destructor. The wallet is reached through ShopManager and not
// owned by the view, so a handler left behind would point at a dead screen.
void ShopView::Unsubscribe() {
    if (_walletSubscribed) {
        Shop::ShopManager::HardCurrency().Unsubscribe(Engine::Action<int>::Bind<&ShopView::OnChangedMoney>(this));
        _walletSubscribed = false;
    }
    // Stops the one-second routine; stopping it again is part of its normal use, as each start
    // does so first.
    if (_shopItemTimersController) _shopItemTimersController->OnFinishGame();
}

void ShopView::Register(Engine::TypeBuilder<ShopView> type) {
    type.Base<CampScreenView>()
        .Field("hardCurrencyText", &ShopView::_hardCurrencyText)
        .Field("shopCheckout", &ShopView::_shopCheckout)
        .Field("mainItemsContainer", &ShopView::_mainItemsContainer)
        .Field("topItemsContainer", &ShopView::_topItemsContainer)
        .Field("smallShopItemViewTemplate", &ShopView::_smallShopItemViewTemplate)
        .Field("bigShopItemViewTemplate", &ShopView::_bigShopItemViewTemplate)
        .Field("itemRarityConfig", &ShopView::_itemRarityConfig)
        .Field("shopItemDetailViewPresenter", &ShopView::_shopItemDetailViewPresenter)
        .Field("shopItemConfigsProvider", &ShopView::_shopItemConfigsProvider)
        .Field("tabViews", &ShopView::_tabViews);
}

// ---- the module

void ShopModule::Awake() {
    // Builds the screen ahead of the game's start, so its parts are ready before OnStartGame
    // reaches it.
    if (auto view = _shopView.lock()) view->OnInitGame();
}

// Joins the game cycle, through which OnStartGame and OnFinishGame arrive. The cast yields null if
// the module stopped being an IGameListener.
void ShopModule::Start() {
    if (auto bootstrapper = _gameBootstrapper.lock())
        bootstrapper->GameCycle().AddListener(std::dynamic_pointer_cast<Modules::Gameplay::IGameListener>(shared_from_this()));
}

void ShopModule::OnStartGame() {
    if (auto view = _shopView.lock()) view->OnStartGame();
}

void ShopModule::OnFinishGame() {
    if (auto view = _shopView.lock()) view->OnFinishGame();
}

void ShopModule::Tick(float deltaTime) {
    if (auto view = _shopView.lock()) view->OnTick(deltaTime);
}

void ShopModule::Register(Engine::TypeBuilder<ShopModule> type) {
    type.Field("gameBootstrapper", &ShopModule::_gameBootstrapper).Field("shopView", &ShopModule::_shopView);
}

// ---- the save

std::vector<Shop::ShopItemConfigPtr> ShopSaveLoader::ShopItemConfigs(const Shop::ShopItemConfigsProvider& provider,
                                                                     const std::vector<std::string>& ids) {
    std::vector<Shop::ShopItemConfigPtr> items;
    // Keeps the order of the ids. An unknown id is logged and dropped, so one good gone from the
    // catalogue shortens the page and does not lose the rest.
    for (const auto& id : ids) {
        Shop::ShopItemConfigPtr item;
        if (provider.TryGetItem(id, item))
            items.push_back(item);
        else
            P::LogWarning(this, "Item " + id + " could not be loaded, because it could not be found.");
    }
    return items;
}

// Takes a snapshot and leaves the view's state as it is, apart from building its parts if they do
// not exist yet, since the controllers are dereferenced below.
ShopSaveData ShopSaveLoader::ConvertToData(ShopView& view) {
    view.OnInitGame();
    ShopSaveData data;
    data.HardCurrency = Shop::ShopManager::HardCurrency().Value();
    for (const auto& [item, timer] : view.ItemTimersController()->Timers())
        data.TimersData.push_back({item ? item->ProductId : std::string(), timer->GetTime()});
    const auto& recommendations = *view.RecommendationController();
    data.RecommendedSaveData.DailyUpdateRemainingTime = recommendations.GetRemainingTime();
    for (const auto& item : recommendations.Page().GetItems())
        if (item) data.RecommendedSaveData.ItemsId.push_back(item->ProductId);
    return data;
}

// Times are restored as they were at the save, less the seconds passed since. Goods without a
// saved entry keep the countdown they were built with.
void ShopSaveLoader::SetupData(ShopView& view, const ShopSaveData& data) {
    view.OnInitGame();
    Shop::ShopManager::HardCurrency().SetValue(data.HardCurrency);
    const auto timeService = Modules::SaveSystem::TimeService::Instance();
    // Without a time service no time is taken off and the countdowns resume at their saved values.
    const float passed = timeService ? timeService->SecondsPassedFromLastSave() : 0.0f;
    const auto& provider = *view.ItemConfigsProvider();
    auto& timers = *view.ItemTimersController();
    for (const auto& saved : data.TimersData) {
        Shop::ShopItemConfigPtr item;
        // Skips a good no longer in the catalogue, so GetTimer is not asked to make a countdown
        // for a null config.
        if (!provider.TryGetItem(saved.ProductId, item)) continue;
        timers.GetTimer(item)->SetTime(RealtimeUseCases::DecreaseRealtime(saved.RemainingTime, passed));
    }
    auto& recommendations = *view.RecommendationController();
    // With 20 seconds saved, 12 passed leave 8 and the page resumes; 45 passed leave 0, and
    // OnStartGame then draws a new page in place of the one restored below.
    recommendations.SetRemainingTime(RealtimeUseCases::DecreaseRealtime(data.RecommendedSaveData.DailyUpdateRemainingTime, passed));
    recommendations.SetupItemConfigs(ShopItemConfigs(provider, data.RecommendedSaveData.ItemsId));
}

// Null without a camp or when the camp has no shop view.
std::shared_ptr<ShopView> ShopSaveLoader::GetService() {
    auto camp = CampContext::Instance();
    std::shared_ptr<ShopView> view;
    if (camp) CampContextAPI::TryGetShopView(*camp, view);
    return view;
}

static const Engine::TypeRegistration<ShopView> s_view{"Game::Meta::ShopView"};
static const Engine::TypeRegistration<ShopModule> s_module{"Game::Meta::ShopModule"};
// The names given to Field for these records match the struct members one for one; a new member
// needs its own entry here to be registered.
static const Engine::TypeRegistration<ShopTimerSaveData> s_timerRecord{"Game::Meta::ShopTimerSaveData", [](auto type) {
    type.Field("ProductId", &ShopTimerSaveData::ProductId).Field("RemainingTime", &ShopTimerSaveData::RemainingTime);
}};
static const Engine::TypeRegistration<ShopRecommendedSaveData> s_recommendedRecord{"Game::Meta::ShopRecommendedSaveData", [](auto type) {
    type.Field("DailyUpdateRemainingTime", &ShopRecommendedSaveData::DailyUpdateRemainingTime)
        .Field("ItemsId", &ShopRecommendedSaveData::ItemsId);
}};
static const Engine::TypeRegistration<ShopSaveData> s_record{"Game::Meta::ShopSaveData", [](auto type) {
    type.Field("HardCurrency", &ShopSaveData::HardCurrency)
        .Field("TimersData", &ShopSaveData::TimersData)
        .Field("RecommendedSaveData", &ShopSaveData::RecommendedSaveData);
}};

} // namespace Game::Meta
