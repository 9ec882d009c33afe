#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Codegen/VisualAPI.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

// Adds the entity's effect anchors as a transform list (the ability effects use them).
class VFXTransforms_Installer : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    std::vector<std::shared_ptr<Engine::Transform>>& Transforms() noexcept { return _value; }

    static void Register(Engine::TypeBuilder<VFXTransforms_Installer> type);

private:
    int _id = Corvel::Objects::VisualAPI::VFXTransforms;
    std::vector<std::shared_ptr<Engine::Transform>> _value;
};
