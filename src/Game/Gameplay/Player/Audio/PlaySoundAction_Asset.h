#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// Makes, for any entity, an action that plays the clip at full volume (the entity is not used).
class PlaySoundAction_Asset : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    void SetClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _clip = std::move(clip); }

    static void Register(Engine::TypeBuilder<PlaySoundAction_Asset> type);

private:
    std::shared_ptr<Engine::Audio::AudioClip> _clip;
};

} // namespace Game::Gameplay
