#pragma once

#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// A camp context system that only logs at init; TransferItems is the arrival transfer without
// the save (the game's own is CampTransferListener).
class CampStorageInitializer : public virtual Corvel::Contexts::IInitSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    static void TransferItems();
};

} // namespace Game::Meta
