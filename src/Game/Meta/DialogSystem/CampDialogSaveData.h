#pragma once

#include <string>

namespace Game::Meta {

// A camp dialog in the waiting list: active while it waits to be held, inactive once talked to.
struct CampDialogSaveData {
    std::string Id;
    bool IsActive = false;
};

} // namespace Game::Meta
