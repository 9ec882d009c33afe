#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Game/Gameplay/Player/Life/BodyVisualInfo.h"

namespace Game::Gameplay {

// One body part: its colliders, its own hit points (a share of the entity's at construction), the
// multiplier of every hit it takes and its damaged looks. Data: "Colliders", "Renderer",
// "BodyVisual", "HealthPercents", "DamageMultiplier".
class BodyPartInfo : public virtual Engine::Object {
public:
    // Raised with the part's type after every hit that leaves it at or below 0.
    Engine::Signal<BodyType> OnBodyTypeDestroy;

    std::vector<std::shared_ptr<Engine::Physics::Collider>> Colliders;
    std::shared_ptr<Engine::Rendering::SpriteRenderer> Renderer;
    std::vector<BodyVisualInfo> BodyVisual;
    float HealthPercents = 0.3f;
    float DamageMultiplier = 1.0f;

    float MaxHitPoint() const noexcept { return _maxHitPoint; }
    void SetMaxHitPoint(float value) noexcept { _maxHitPoint = value; }
    float HitPoint() const noexcept { return _hitPoint; }
    void SetHitPoint(float value) noexcept { _hitPoint = value; }
    BodyType Type() const noexcept { return _bodyType; }

    // Sizes the part from the entity's hit points and takes the renderer's sprite as its default.
    void Construct(float maxHealth, BodyType bodyType);
    float GetDamage(float damage) const { return damage * DamageMultiplier; }
    void TakeDamage(float damage);
    // The last look in list order whose threshold is at or above the health fraction.
    bool TryGetVisualInfo(float healthPercent, const BodyVisualInfo*& bodyVisualInfo) const;
    // Back to full hit points, the default sprite, every collider object and hidden look object.
    void Reset();
    void EnableVisualDependency() const;
    // Hit points over maximum, 0 when the maximum is 0.
    float CurrentHealthPercent() const noexcept { return _maxHitPoint == 0.0f ? 0.0f : _hitPoint / _maxHitPoint; }
    bool Equals(const Engine::Physics::Collider* otherCollider) const;

    static void Register(Engine::TypeBuilder<BodyPartInfo> type);

private:
    float _maxHitPoint = 0.0f;
    float _hitPoint = 0.0f;
    std::shared_ptr<Engine::Sprite> _defaultSprite;
    BodyType _bodyType = BodyType::Body;
};

} // namespace Game::Gameplay
