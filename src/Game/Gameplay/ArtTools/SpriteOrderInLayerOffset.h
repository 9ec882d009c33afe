#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/SpriteRenderer.h"

// Gives each instance its own band of 40 sorting orders, in the order they start, so overlapping
// copies of one dressing don't interleave.
class SpriteOrderInLayerOffset : public Engine::Component {
public:
    // Instances started so far in this run of the game.
    static int OffsetIndex() noexcept { return s_offsetIndex; }

    static void Register(Engine::TypeBuilder<SpriteOrderInLayerOffset> type) {
        type.Field("sprites", &SpriteOrderInLayerOffset::_sprites);
    }

protected:
    void Start() override;

private:
    static inline int s_offsetIndex = 0;
    std::vector<std::weak_ptr<Engine::Rendering::SpriteRenderer>> _sprites;
};
