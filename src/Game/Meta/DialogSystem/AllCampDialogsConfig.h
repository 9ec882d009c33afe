#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Meta {

// The configuration asset of every camp dialog place.
class AllCampDialogsConfig : public virtual Engine::Object {
public:
    static void Register(Engine::TypeBuilder<AllCampDialogsConfig>) {}
};

} // namespace Game::Meta
