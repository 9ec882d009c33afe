#pragma once

#include <memory>

namespace App::SaveSystem {

// An object that writes its own values to the per-key store when SaveManager::SaveAll runs.
class ISavableObject : public std::enable_shared_from_this<ISavableObject> {
public:
    virtual ~ISavableObject() = default;

    // Registers the object for SaveAll.
    virtual void InitializeSaveData();
    virtual void SaveData() = 0;
};

} // namespace App::SaveSystem
