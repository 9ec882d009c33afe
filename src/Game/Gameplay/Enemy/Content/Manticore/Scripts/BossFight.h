#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/UI/BossProgressBar.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// The boss's hit-point bar on the battle HUD from the start of the fight until the boss dies:
// title, progress hp / max and the text "hp / max" (one decimal for the hit points). A scene event
// starts the fight; while it runs a further start only refreshes the bar. Data: "boss", "bossName".
class BossFight final : public Engine::Component {
public:
    void StartFight();
    void FinishFight();
    bool IsFighting() const noexcept { return _isFighting; }

    void SetBoss(std::weak_ptr<Corvel::Entities::SceneEntity> boss, std::string bossName) {
        _boss = std::move(boss);
        _bossName = std::move(bossName);
    }

    // "57.2 / 100": the hit points with one decimal, the maximum in its shortest form.
    static std::string BarText(float hitPoints, float maxHitPoints);

    static void Register(Engine::TypeBuilder<BossFight> type) {
        type.Field("boss", &BossFight::_boss).Field("bossName", &BossFight::_bossName);
    }

private:
    void Refresh();
    void OnHitPointsChanged(float) { Refresh(); }
    void OnDeadChanged(bool isDead);
    void Unsubscribe();

    std::weak_ptr<Corvel::Entities::SceneEntity> _boss;
    std::string _bossName;
    std::shared_ptr<BossProgressBar> _bossHpProgressBar;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
    bool _isFighting = false;
};

} // namespace Game::Gameplay
