/*
 * Declares a behaviour that ties a flash object, its sprite renderer and a tween to a weapon's
 * shoot event and muzzle point. The three scene objects are held weakly, so they can be gone and
 * have to be locked before each use. The sprites, the event and the point variable are shared, so
 * they live at least as long as this behaviour holds them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Engine::Rendering {
class SpriteRenderer;
}

namespace Game::Gameplay {

// The weapon's muzzle flash: each shot shows it with a random sprite for the duration (a shot
// during a flash starts it again); the flash object follows the muzzle point.
// Data: "muzzleEffect", "muzzleTransform", "muzzleSprite", "muzzleSprites", "duration".
class MuzzleEffectBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float DEFAULT_DURATION = 0.1f;

    MuzzleEffectBehaviour() = default;
    // Sets no duration, so it stays at 0.1. The sprite list is moved in, but the three scene
    // objects need another owner to stay alive.
    MuzzleEffectBehaviour(const std::shared_ptr<Engine::GameObject>& effect, const std::shared_ptr<Engine::Transform>& muzzle,
                          const std::shared_ptr<Engine::Rendering::SpriteRenderer>& sprite,
                          std::vector<std::shared_ptr<Engine::Sprite>> sprites)
        : _muzzleEffect(effect), _muzzleTransform(muzzle), _muzzleSprite(sprite), _muzzleSprites(std::move(sprites)) {}

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    static void Register(Engine::TypeBuilder<MuzzleEffectBehaviour> type);

private:
    void OnShoot();
    void OnMuzzlePointChanged(Engine::Vector3 point);
    void Hide();

    std::weak_ptr<Engine::GameObject> _muzzleEffect;
    std::weak_ptr<Engine::Transform> _muzzleTransform;
    std::weak_ptr<Engine::Rendering::SpriteRenderer> _muzzleSprite;
    std::vector<std::shared_ptr<Engine::Sprite>> _muzzleSprites;
    float _duration = DEFAULT_DURATION;
    // This event and the point variable below are null after either constructor.
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _muzzlePoint;
    Engine::Tween _tween;
};

} // namespace Game::Gameplay
