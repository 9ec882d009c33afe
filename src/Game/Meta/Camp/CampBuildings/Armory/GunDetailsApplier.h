#pragma once

namespace Game::Gameplay {
class HeroesData;
}

namespace Game::Meta {

// Puts gun details into hero records.
class GunDetailsApplier {
public:
    // Gives every hero's weapon a detail record for each detail it knows: for now the installed
    // ones, until the armory's detail configuration lists the details of each gun kind. Records
    // a weapon already has are kept.
    static void CreateDetailData(Gameplay::HeroesData& heroes);
};

} // namespace Game::Meta
