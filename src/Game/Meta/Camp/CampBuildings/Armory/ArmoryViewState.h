#pragma once

namespace Game::Meta {

// The armory screen's states.
enum class ArmoryViewState : int {
    ChooseHero = 0,
    EditWeapon = 1,
    EditDetail = 2,
};

} // namespace Game::Meta
