#pragma once

namespace Game::Meta {

// The camp transfer without saving.
class CampStorageInitializer {
public:
    static void TransferItems();
};

} // namespace Game::Meta
