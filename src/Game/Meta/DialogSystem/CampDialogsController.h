#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"

namespace Game::Meta {

// The camp dialogs' configuration and saved state.
class CampDialogsController : public virtual Engine::Object {
public:
    std::shared_ptr<Meta::AllCampDialogsConfig> AllCampDialogsConfig;
};

} // namespace Game::Meta
