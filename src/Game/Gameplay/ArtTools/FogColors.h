#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/ArtTools/FogColor.h"

// The colours of the fog sprites among its children.
class FogColors : public Engine::Component {
public:
    // One entry per child with a sprite renderer, recording its colour.
    void SetAllSprites();
    std::vector<FogColor>& Fogs() noexcept { return _fogs; }

    static void Register(Engine::TypeBuilder<FogColors> type) { type.Field("fogs", &FogColors::_fogs); }

private:
    std::vector<FogColor> _fogs;
};
