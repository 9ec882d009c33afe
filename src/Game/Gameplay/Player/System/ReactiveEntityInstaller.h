#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Core {

// Adds a reactive entity variable under a configured context key; scene data registers the
// gameplay context's player value (key 1) through it.
class ReactiveEntityInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    using EntityVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    ReactiveEntityInstaller() = default;
    ReactiveEntityInstaller(int key, std::shared_ptr<EntityVariable> value) : _key(key), _value(std::move(value)) {}

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<ReactiveEntityInstaller> type);

private:
    int _key = 0;
    std::shared_ptr<EntityVariable> _value = std::make_shared<EntityVariable>();
};

} // namespace Game::Core
