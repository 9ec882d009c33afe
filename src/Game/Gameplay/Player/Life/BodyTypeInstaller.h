#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// Puts the body parts on an entity: the part-destroyed event, the parts, an empty collider table
// and the behaviours that prepare the parts and forward destroyed ones. Data:
// "bodyTypeDestroyAction", "bodyParts".
class BodyTypeInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    BodyTypeInstaller() = default;
    explicit BodyTypeInstaller(std::shared_ptr<BodyParts> bodyParts) : _bodyParts(std::move(bodyParts)) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BodyTypeInstaller> type);

private:
    std::shared_ptr<Corvel::Elements::Event<BodyType>> _bodyTypeDestroyAction = std::make_shared<Corvel::Elements::Event<BodyType>>();
    std::shared_ptr<BodyParts> _bodyParts = std::make_shared<BodyParts>();
};

} // namespace Game::Gameplay
