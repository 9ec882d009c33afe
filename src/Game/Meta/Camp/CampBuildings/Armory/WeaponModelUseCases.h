#pragma once

namespace Game::Meta {

// The weapon model's use cases; it has no operations of its own yet.
class WeaponModelUseCases {
public:
    WeaponModelUseCases() = delete;
};

} // namespace Game::Meta
