/*
 * Holds a page of recommended goods and the countdown that decides when the next one is drawn. An
 * owner may first restore a saved page and remaining time, then calls OnStartGame, which resumes
 * that state or draws afresh. After that, ticking the countdown is enough, since its completion
 * rebuilds the page and restarts the time.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/_Dev/Shop/Scripts/ShopPage.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"

namespace Game::Gameplay {
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Shop {
class ShopItemConfigsProvider;
} // namespace Game::Shop

namespace Game::Meta {

// The generated recommendation page (2 main goods, up to 6 general ones), rebuilt whenever its
// countdown (30 s) completes. A catalogue that lacks what a draw needs gives a shorter page
// and a warning.
class ShopRecommendationController : public virtual Engine::Object {
public:
    static constexpr float DEFAULT_DURATION = 30.0f;
    // A limit on the general list's total size, detail good included: one detail leaves room for
    // two materials, no detail for three.
    static constexpr std::size_t GENERAL_MATERIALS_UNTIL = 3;
    static constexpr std::size_t GENERAL_ITEMS = 6;
    // Stray goods from the whole catalogue fill the general list from the materials limit up to
    // this size.
    static constexpr int DETAIL_REDRAWS = 5;

    explicit ShopRecommendationController(std::shared_ptr<Shop::ShopItemConfigsProvider> provider);
    ~ShopRecommendationController() override;

    const ShopPage& Page() const { return _shopPage; }
    const std::shared_ptr<Corvel::Elements::Countdown>& Countdown() const { return _countdown; }
    // True once the page holds a good, whether drawn or restored.
    bool IsGeneratePage() const { return !_shopPage.GetItems().empty(); }

    void OnStartGame();
    void UpdateRecommendationPage();
    void UpdateRecommendations() { UpdateRecommendationPage(); }
    // ShopView ticks the same countdown through Countdown(), so driving both would count the time
    // twice.
    void OnTick(float deltaTime) { _countdown->Tick(deltaTime); }
    void SetRemainingTime(float time) { _countdown->SetTime(time); }
    float GetRemainingTime() const { return _countdown->GetTime(); }
    void SetupItemConfigs(std::vector<Shop::ShopItemConfigPtr> items) { _shopPage.SetItems(std::move(items)); }
    ShopPage CreateRecommendationPage() const;

    // Tests and callers without a scene context.
    void SetHeroesController(const std::shared_ptr<Gameplay::HeroesController>& controller) { _heroesController = controller; }

private:
    void OnCountdownCompleted() { UpdateRecommendationPage(); }
    std::vector<Shop::ShopItemConfigPtr> GetRecommendedItemConfigs() const;
    std::vector<Shop::ShopItemConfigPtr> GetMainContainerItems() const;
    std::vector<Shop::ShopItemConfigPtr> GetGeneralContainerItems(const std::vector<Shop::ShopItemConfigPtr>& mainItems) const;
    Shop::ShopItemConfigPtr GetRandomDetailItem(const std::vector<Shop::ShopItemConfigPtr>& mainItems) const;

    std::shared_ptr<Shop::ShopItemConfigsProvider> _shopItemConfigsProvider;
    // Weak, so the page does not keep the heroes alive; once expired, draws treat every hero as
    // locked.
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::shared_ptr<Corvel::Elements::Countdown> _countdown;
    ShopPage _shopPage;
    bool _subscribed = false;
};

} // namespace Game::Meta
