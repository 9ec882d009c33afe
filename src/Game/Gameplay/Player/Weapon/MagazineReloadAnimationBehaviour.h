/*
 * Reacts to two named animation events by switching between two models. Both handlers go through
 * Show with opposite flags, so one place decides visibility. The models are weak references,
 * filled either from data or by SetModels, and the dispatcher is held strongly.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Swaps the magazine model for its animated copy while the reload animation holds the magazine.
class MagazineReloadAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                               public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr const char* AMMO_CLIP_REMOVE = "ammoClip_remove";
    static constexpr const char* AMMO_CLIP_INSERT = "ammoClip_insert";

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    // Stores weak references only, so the caller or the scene must keep both objects alive. It
    // does not call Show, so visibility stays as it was until the next event.
    void SetModels(std::shared_ptr<Engine::GameObject> ammoClip, std::shared_ptr<Engine::GameObject> animated) {
        _ammoClipModel = ammoClip;
        _ammoClipAnimationModel = animated;
    }

    static void Register(Engine::TypeBuilder<MagazineReloadAnimationBehaviour> type) {
        type.Field("ammoClipModel", &MagazineReloadAnimationBehaviour::_ammoClipModel)
            .Field("ammoClipAnimationModel", &MagazineReloadAnimationBehaviour::_ammoClipAnimationModel);
    }

private:
    // False selects the animated copy, and the insert event below brings the magazine model back
    // with true.
    void OnRemove() { Show(false); }
    void OnInsert() { Show(true); }
    void Show(bool magazine);

    std::weak_ptr<Engine::GameObject> _ammoClipModel;
    std::weak_ptr<Engine::GameObject> _ammoClipAnimationModel;
    // Shared ownership, so the dispatcher lives at least until this member is reset or the
    // behaviour is destroyed.
    std::shared_ptr<AnimatorDispatcher> _dispatcher;
};

} // namespace Game::Gameplay
