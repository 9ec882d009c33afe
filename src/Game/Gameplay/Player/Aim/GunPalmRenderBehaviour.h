/*
 * Declares a behaviour that ties a hand's sprite to a reactive weapon flag. The renderer is only
 * referenced, while both sprites and the flag are shared, so they stay alive as long as the
 * behaviour holds them.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Rendering {
// A forward declaration is enough here, because the class only stores a weak pointer to the
// renderer.
class SpriteRenderer;
}

namespace Game::Gameplay {

// The hand holds the gun sprite while the weapon is enabled, else the empty-hand sprite.
// Data: "palm", "defaultPalm", "gunPalm".
class GunPalmRenderBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    GunPalmRenderBehaviour() = default;
    GunPalmRenderBehaviour(const std::shared_ptr<Engine::Rendering::SpriteRenderer>& palm, std::shared_ptr<Engine::Sprite> defaultPalm,
                           std::shared_ptr<Engine::Sprite> gunPalm)
        : _palm(palm), _defaultPalm(std::move(defaultPalm)), _gunPalm(std::move(gunPalm)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GunPalmRenderBehaviour> type);

private:
    void OnEnableWeaponChanged(bool isEnabled);

    // Has to be locked before each use, as the renderer can be destroyed before this behaviour.
    std::weak_ptr<Engine::Rendering::SpriteRenderer> _palm;
    std::shared_ptr<Engine::Sprite> _defaultPalm;
    std::shared_ptr<Engine::Sprite> _gunPalm;
    // Not a data field or a constructor argument, so it is null until it is assigned.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isEnableWeapon;
};

} // namespace Game::Gameplay
