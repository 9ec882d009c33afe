/*
 * Binds the shared property tween to a decal projector's fade factor accessors; the run logic and
 * states are inherited.
 */
#pragma once

#include "Engine/Rendering/DecalProjector.h"
#include "Game/Tweens/PropertyTween.h"

// Tweens a decal projector's fade factor.
class Decal_Tween : public PropertyTween<float, Engine::Rendering::DecalProjector, &Engine::Rendering::DecalProjector::FadeFactor, &Engine::Rendering::DecalProjector::SetFadeFactor> {
public:
    static void Register(Engine::TypeBuilder<Decal_Tween> type);
};
