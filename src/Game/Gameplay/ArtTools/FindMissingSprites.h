#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/SpriteRenderer.h"

// Editor check: lists the sprite renderers below it that have no sprite, and deletes their objects.
class FindMissingSprites : public Engine::Component {
public:
    void FindSprites();
    void DeleteSprites();
    std::vector<std::shared_ptr<Engine::Rendering::SpriteRenderer>> MissingSprites() const;

    static void Register(Engine::TypeBuilder<FindMissingSprites> type);

private:
    std::vector<std::weak_ptr<Engine::Rendering::SpriteRenderer>> _missingSprites;
};
