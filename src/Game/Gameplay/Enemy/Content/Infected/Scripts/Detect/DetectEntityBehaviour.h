#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemySightReads.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectLevelConfig.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}

namespace Game::Enemy {

// Gradual detection: while the enemy sees an entity its timer fills, faster the nearer the entity
// stands (bands of DetectRadius); out of sight or beyond the radius it runs back; when full the
// seen entity becomes the target. Data: "restoreDetectTimeMultiplier", "detectLevelConfigs".
class DetectEntityBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityDispose,
                                    public virtual Corvel::Entities::IEntityUpdate {
public:
    DetectEntityBehaviour() = default;
    DetectEntityBehaviour(float restoreDetectTimeMultiplier, std::vector<DetectLevelConfig> detectLevelConfigs)
        : _restoreDetectTimeMultiplier(restoreDetectTimeMultiplier), _detectLevelConfigs(std::move(detectLevelConfigs)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    // The multiplier of the first band at or below the distance's rounded percent; 0 when none.
    float GetDetectMultiplier(float distance, float maxDistance) const;

    static void Register(Engine::TypeBuilder<DetectEntityBehaviour> type) {
        type.Field("restoreDetectTimeMultiplier", &DetectEntityBehaviour::_restoreDetectTimeMultiplier)
            .Field("detectLevelConfigs", &DetectEntityBehaviour::_detectLevelConfigs);
    }

private:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;
    using EntityVariable = Corvel::Elements::IReactiveVariable<EntityPtr>;

    void IncreaseDetectTime(float deltaTime);
    void OnIsDeadChanged(bool isDead);
    void DetectTimerOnOnCompleted();
    void OnDetectTimeChanged(float detectTime);
    void OnTargetEntityChanged(EntityPtr target);

    float _restoreDetectTimeMultiplier = 2.0f;
    std::vector<DetectLevelConfig> _detectLevelConfigs{{71, 1.0f}, {41, 0.7f}, {10, 0.3f}};
    std::shared_ptr<Engine::Transform> _rootTransform;
    std::shared_ptr<Corvel::Elements::Timer> _detectTimer;
    std::shared_ptr<EntityVariable> _detectEntity;
    std::shared_ptr<EntityVariable> _targetEntity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _detectTime;
    Game::Gameplay::EnemySightReads _sight;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _detectRadius;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
    bool _targetSubscribed = false;
    // The first target has been seen since Init. The handler stays subscribed until Dispose and
    // ignores later targets: leaving the list inside the target's own raise would copy the list.
    bool _hadTarget = false;
};

} // namespace Game::Enemy
