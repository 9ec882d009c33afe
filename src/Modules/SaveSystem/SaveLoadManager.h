#pragma once

#include "Engine/Core/Object.h"

namespace Modules::SaveSystem {

// The save manager of one save file.
class SaveLoadManager : public virtual Engine::Object {};

} // namespace Modules::SaveSystem
