/*
 * Tracks the hit points of a body part and swaps its sprite as they fall. Construct has to run
 * first: it sets the maximum and remembers the starting sprite that Reset brings back. TakeDamage
 * lowers the points, signals destruction and then picks a look by the remaining fraction; Reset
 * reverses these effects so that the part can be used again.
 */
#include "Game/Gameplay/Player/Life/BodyPartInfo.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

void BodyVisualInfo::EnableDependency() const {
    for (const auto& object : DependencyObjects)
        if (object) object->SetActive(true);
}

void BodyVisualInfo::DisableDependency() const {
    for (const auto& object : DependencyObjects)
        if (object) object->SetActive(false);
}

void BodyVisualInfo::Register(Engine::TypeBuilder<BodyVisualInfo> type) {
    type.Field("HealthPercent", &BodyVisualInfo::HealthPercent)
        .Field("Sprite", &BodyVisualInfo::Sprite)
        .Field("HasDependency", &BodyVisualInfo::HasDependency)
        .Field("DependencyObjects", &BodyVisualInfo::DependencyObjects);
}

void BodyPartInfo::Construct(float maxHealth, BodyType bodyType) {
    _bodyType = bodyType;
    // With the default share of 0.3, an entity with 100 hit points gives the part 30.
    _maxHitPoint = _hitPoint = HealthPercents * maxHealth;
    _defaultSprite = Renderer ? Renderer->Sprite() : nullptr;
}

void BodyPartInfo::TakeDamage(float damage) {
    _hitPoint = std::max(0.0f, _hitPoint - damage * DamageMultiplier);
    // The signal goes out before the look changes, so a listener that alters the hit points also
    // affects the look chosen below.
    if (_hitPoint <= 0.0f) OnBodyTypeDestroy.Invoke(_bodyType);

    const BodyVisualInfo* look = nullptr;
    if (!TryGetVisualInfo(CurrentHealthPercent(), look)) return;
    if (Renderer) Renderer->SetSprite(look->Sprite);
    look->DisableDependency();
}

bool BodyPartInfo::TryGetVisualInfo(float healthPercent, const BodyVisualInfo*& bodyVisualInfo) const {
    bodyVisualInfo = nullptr;
    // There is no break, so a later match replaces an earlier one and the order of the list
    // decides. With 0.7, 0.4 and 0.1, a fraction of 0.3 matches 0.7 and 0.4 and ends on 0.4, while
    // 0.9 matches none and the sprite stays as it is.
    for (const BodyVisualInfo& look : BodyVisual)
        if (look.HealthPercent >= healthPercent) bodyVisualInfo = &look;
    return bodyVisualInfo != nullptr;
}

void BodyPartInfo::Reset() {
    _hitPoint = _maxHitPoint;
    if (Renderer) Renderer->SetSprite(_defaultSprite);
    for (const auto& collider : Colliders)
        if (collider && collider->GameObject()) collider->GameObject()->SetActive(true);
    EnableVisualDependency();
}

void BodyPartInfo::EnableVisualDependency() const {
    for (const BodyVisualInfo& look : BodyVisual) look.EnableDependency();
}

bool BodyPartInfo::Equals(const Engine::Physics::Collider* otherCollider) const {
    return std::any_of(Colliders.begin(), Colliders.end(), [&](const auto& collider) { return collider.get() == otherCollider; });
}

void BodyPartInfo::Register(Engine::TypeBuilder<BodyPartInfo> type) {
    type.Field("Colliders", &BodyPartInfo::Colliders)
        .Field("Renderer", &BodyPartInfo::Renderer)
        .Field("BodyVisual", &BodyPartInfo::BodyVisual)
        .Field("HealthPercents", &BodyPartInfo::HealthPercents)
        .Field("DamageMultiplier", &BodyPartInfo::DamageMultiplier);
}

namespace {
const Engine::TypeRegistration<BodyVisualInfo> s_bodyVisualInfo{"Game::Gameplay::BodyVisualInfo"};
const Engine::TypeRegistration<BodyPartInfo> s_bodyPartInfo{"Game::Gameplay::BodyPartInfo"};
} // namespace

} // namespace Game::Gameplay
