/*
 * Keeps one countdown per good and draws the recommendation page. ShopItemTimersController ticks
 * its countdowns from a routine once a second, while ShopRecommendationController has a countdown
 * that others tick and whose completion triggers a new draw. A draw picks the main goods first,
 * then general goods that avoid them, using the character filters to tell unlocked heroes from
 * locked ones. Goods are compared by pointer throughout, so the configs must come from the same
 * provider.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Tasks/Awaitables.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Scripts/ShopItemTimersController.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"
#include "Modules/Extensions/EnumerableExtension.h"
#include "Modules/Extensions/ListExtensions.h"

namespace Game::Meta {

using Corvel::Elements::Countdown;
using Modules::Extensions::EnumerableExtension;
using Modules::Extensions::ListExtensions;
using Shop::ShopItemConfigPtr;
using Items = std::vector<ShopItemConfigPtr>;

// ---- limited-time countdowns

ShopItemTimersController::ShopItemTimersController(const Shop::ShopItemConfigsProvider& provider) {
    for (const auto& item : provider.GetAllItems()) AddTimer(item);
}

// The routine is stopped first because it works on the countdowns. Countdowns are shared and may
// outlive this controller, so its handler is taken off each one.
ShopItemTimersController::~ShopItemTimersController() {
    OnFinishGame();
    for (const auto& [item, timer] : _timers)
        timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&ShopItemTimersController::OnTimerCompleted>(this));
}

// Returns a running countdown of the good's LimitTime; a null config keeps the countdown's default
// duration. For goods A, B, A the list ends as A, B, with A holding the second countdown at index
// 0.
ShopItemTimersController::CountdownPtr ShopItemTimersController::AddTimer(const ShopItemConfigPtr& config) {
    auto timer = std::make_shared<Countdown>();
    if (config) timer->SetDuration(config->LimitTime);
    timer->Start();
    timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&ShopItemTimersController::OnTimerCompleted>(this));
    if (const auto found = _indexOf.find(config.get()); found != _indexOf.end()) {
        // A good listed twice: the later countdown replaces the earlier one in its place.
        _timers[found->second].second->OnCompleted.Unsubscribe(
            Engine::Action<>::Bind<&ShopItemTimersController::OnTimerCompleted>(this));
        _timers[found->second].second = timer;
    } else {
        // The index is the size before the append, which is the place the new entry takes. Entries
        // are not removed, so stored indexes stay valid.
        _indexOf.emplace(config.get(), _timers.size());
        _timers.emplace_back(config, timer);
    }
    return timer;
}

// Creates the countdown on first request, so a good that was not listed at construction still gets
// one.
ShopItemTimersController::CountdownPtr ShopItemTimersController::GetTimer(const ShopItemConfigPtr& config) {
    if (const auto found = _indexOf.find(config.get()); found != _indexOf.end()) return _timers[found->second].second;
    return AddTimer(config);
}

// Stops a routine left from an earlier start; two at once would count two seconds for every one.
void ShopItemTimersController::OnStartGame() {
    OnFinishGame();
    _routine = ZARN::StaticMethods::RoutineHelper::StartRoutine(StepEverySecond());
}

void ShopItemTimersController::OnFinishGame() {
    ZARN::StaticMethods::RoutineHelper::StopRoutine(_routine);
    _routine = {};
}

void ShopItemTimersController::StepTimers() {
    // A completion inside the walk restarts countdowns; the list itself does not change.
    for (std::size_t i = 0; i < _timers.size(); ++i) _timers[i].second->Tick(1.0f);
}

// Touches only countdowns that have run out; the others keep their remaining time.
void ShopItemTimersController::RestartCompletedTimers() {
    for (const auto& [item, timer] : _timers)
        if (timer->IsCompleted()) timer->ResetAndStart();
}

Engine::Routine ShopItemTimersController::StepEverySecond() {
    Engine::WaitForSeconds second{1.0f};
    // Has no exit of its own and ends only when OnFinishGame stops the routine.
    while (true) {
        co_await second;
        StepTimers();
    }
}

// ---- the Characters page's filters

namespace {

// Keeps the goods of the page that have a hero whose state matches the template flag, in page
// order. With no heroes controller every hero counts as locked: the unlocked filter gives nothing
// and the other gives all hero goods.
template <bool Unlocked>
Items CharacterItems(const Shop::ShopPageConfig* pageConfig, const Gameplay::HeroesController* heroesController) {
    Items items;
    if (!pageConfig) return items;
    for (const auto& item : pageConfig->Page.GetItems()) {
        auto hero = item ? item->GetComponent<Shop::HeroShopComponent>() : nullptr;
        if (!hero) continue;
        const bool unlocked = heroesController && heroesController->IsHeroUnlocked(hero->HeroId);
        if (unlocked == Unlocked) items.push_back(item);
    }
    return items;
}

bool Contains(const Items& items, const ShopItemConfigPtr& item) { return std::find(items.begin(), items.end(), item) != items.end(); }

// A null page gives an empty list, so callers handle a missing page and an empty category alike.
Items OfCategory(const Shop::ShopPageConfig* page, Shop::ShopItemCategory category) {
    Items items;
    if (page)
        for (const auto& item : page->Page.GetItems())
            if (item && item->Category == category) items.push_back(item);
    return items;
}

void WarnShortPage(const char* missing) {
    P::LogWarning(fmt::format("The recommendation page has no {0} to draw from and is built shorter", missing));
}

} // namespace

Items ShopItemsPresenter::GetUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig, const Gameplay::HeroesController* heroesController) {
    return CharacterItems<true>(pageConfig, heroesController);
}

Items ShopItemsPresenter::GetNonUnlockedCharacterItems(const Shop::ShopPageConfig* pageConfig,
                                                       const Gameplay::HeroesController* heroesController) {
    return CharacterItems<false>(pageConfig, heroesController);
}

// ---- recommendations

ShopRecommendationController::ShopRecommendationController(std::shared_ptr<Shop::ShopItemConfigsProvider> provider)
    : _shopItemConfigsProvider(std::move(provider)), _countdown(std::make_shared<Corvel::Elements::Countdown>(DEFAULT_DURATION, false)) {}

// The countdown is handed out as a shared pointer and may outlive this controller, so the handler
// must come off.
ShopRecommendationController::~ShopRecommendationController() {
    if (_subscribed)
        _countdown->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&ShopRecommendationController::OnCountdownCompleted>(this));
}

void ShopRecommendationController::OnStartGame() {
    if (auto context = Core::Player::GameContext::Instance()) {
        std::shared_ptr<Gameplay::HeroesController> controller;
        // Assigned only on success, so a controller given through SetHeroesController survives a
        // failed lookup.
        if (Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*context, controller)) _heroesController = controller;
    }
    if (!_subscribed) {
        _countdown->OnCompleted.Subscribe(Engine::Action<>::Bind<&ShopRecommendationController::OnCountdownCompleted>(this));
        _subscribed = true;
    }
    // Resumes only if time is left and there are goods to show. A restored page with 8 seconds
    // left goes on; one at 0, or an empty page with time left, is drawn anew.
    if (_countdown->GetTime() != 0.0f && IsGeneratePage())
        _countdown->Start();
    else
        UpdateRecommendationPage();
}

// Also the handler for a completed countdown, so each page starts the time for the next.
void ShopRecommendationController::UpdateRecommendationPage() {
    _shopPage = CreateRecommendationPage();
    _countdown->ResetAndStart();
}

ShopPage ShopRecommendationController::CreateRecommendationPage() const {
    return ShopPage(ShopCategory::Recomendation, GetRecommendedItemConfigs());
}

// Main goods come first and general ones after them, at most 2 + 6 = 8. The save keeps this order.
Items ShopRecommendationController::GetRecommendedItemConfigs() const {
    Items page = GetMainContainerItems();
    Items general = GetGeneralContainerItems(page);
    page.insert(page.end(), general.begin(), general.end());
    return page;
}

// Gives up to two goods: one for the last unlocked hero, or failing that a random one, and then a
// random weapon.
Items ShopRecommendationController::GetMainContainerItems() const {
    Items main;
    if (!_shopItemConfigsProvider) return main;
    const auto& provider = *_shopItemConfigsProvider;
    auto heroes = _heroesController.lock();

    ShopItemConfigPtr heroItem;
    // The locked pointer in heroes keeps the controller alive while lastHero is used. No unlocked
    // hero leads to the random draw below.
    if (auto lastHero = heroes ? heroes->GetLastUnlockedId() : nullptr) {
        const auto characters = provider.GetShopPageConfig(ShopCategory::Characters);
        // The filter passes only goods that have a HeroShopComponent, so the component can be
        // dereferenced without a test.
        for (const auto& item : ShopItemsPresenter::GetUnlockedCharacterItems(characters.get(), heroes.get()))
            if (item->GetComponent<Shop::HeroShopComponent>()->HeroId == lastHero->Id) {
                heroItem = item;
                break;
            }
    }
    // Also reached when the last hero has no good on the Characters page.
    if (!heroItem) {
        const Items all = provider.GetAllItems();
        if (all.empty())
            WarnShortPage("goods");
        else
            heroItem = ListExtensions::GetRandom(all);
    }
    if (heroItem) main.push_back(heroItem);

    const Items weapons = OfCategory(provider.GetShopPageConfig(ShopCategory::Weapons).get(), Shop::ShopItemCategory::Weapons);
    if (weapons.empty())
        WarnShortPage("weapon goods");
    else
        main.push_back(ListExtensions::GetRandom(weapons));
    return main;
}

// The provider is not tested here; GetGeneralContainerItems has done so before calling.
ShopItemConfigPtr ShopRecommendationController::GetRandomDetailItem(const Items& mainItems) const {
    const Items details = OfCategory(_shopItemConfigsProvider->GetShopPageConfig(ShopCategory::Weapons).get(), Shop::ShopItemCategory::Detail);
    if (details.empty()) {
        WarnShortPage("detail goods");
        return nullptr;
    }
    // With a single detail a redraw could not change anything, so it is returned even if it is a
    // main good.
    if (details.size() == 1) return details.front();
    ShopItemConfigPtr drawn = ListExtensions::GetRandom(details);
    // One draw and at most five more. The limit guarantees an end when every detail is already
    // among the main goods, in which case a repeat is accepted.
    for (int i = 0; i < DETAIL_REDRAWS && Contains(mainItems, drawn); ++i) drawn = ListExtensions::GetRandom(details);
    return drawn;
}

// Fills the list in three steps: a detail, materials up to 3 goods in total, then the rest of the
// catalogue up to 6. A step that finds nothing leaves its places to the next.
Items ShopRecommendationController::GetGeneralContainerItems(const Items& mainItems) const {
    Items general;
    if (!_shopItemConfigsProvider) return general;
    const auto& provider = *_shopItemConfigsProvider;

    if (auto detail = GetRandomDetailItem(mainItems)) general.push_back(detail);

    const auto materialsPage = provider.GetShopPageConfig(ShopCategory::Materials);
    Items materials = materialsPage ? materialsPage->Page.GetAllCopiedItems() : Items{};
    if (materials.empty()) WarnShortPage("materials");
    // Shuffles a local list, so the page config keeps its order.
    EnumerableExtension::Shuffle(materials);
    for (const auto& item : materials) {
        if (general.size() >= GENERAL_MATERIALS_UNTIL) break;
        if (!Contains(mainItems, item)) general.push_back(item);
    }

    // The pool is a copy that shrinks to the goods still allowed: not yet chosen, and not a locked
    // hero's from the Characters page.
    Items pool = provider.GetAllItems();
    const auto removeFirst = [&pool](const ShopItemConfigPtr& item) {
        if (const auto found = std::find(pool.begin(), pool.end(), item); found != pool.end()) pool.erase(found);
    };
    for (const auto& item : general) removeFirst(item);
    for (const auto& item : mainItems) removeFirst(item);
    const auto characters = provider.GetShopPageConfig(ShopCategory::Characters);
    // Without a heroes controller this removes every hero good of the Characters page, as all
    // heroes then count as locked.
    for (const auto& item : ShopItemsPresenter::GetNonUnlockedCharacterItems(characters.get(), _heroesController.lock().get()))
        removeFirst(item);
    EnumerableExtension::Shuffle(pool);
    for (const auto& item : pool) {
        // With a detail and two materials chosen, three more are taken; a smaller pool simply ends
        // the list early.
        if (general.size() >= GENERAL_ITEMS) break;
        general.push_back(item);
    }
    return general;
}

} // namespace Game::Meta
