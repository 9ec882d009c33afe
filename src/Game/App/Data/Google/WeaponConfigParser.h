#pragma once

#include <memory>
#include <string_view>

#include "Game/App/Data/Google/GameSettings.h"
#include "Game/App/Data/Google/IGoogleSheetParser.h"

namespace App::Data::Google {

// Fills GameSettings::WeaponDataConfigs: a "Level" cell starts a new record; "Damage", "FireRate"
// and "Weight" (a comma counts as the decimal point) and "Description" fill the current one; other
// headers are ignored. A value cell before any "Level" has no record and is skipped with a
// warning; a number that does not read ends the import with ArgumentException.
class WeaponConfigParser : public virtual IGoogleSheetParser {
public:
    // Gives the settings a new, empty list.
    explicit WeaponConfigParser(std::shared_ptr<GameSettings> gameSettings);

    void Parse(std::string_view header, std::string_view token) override;

private:
    WeaponDataConfig* Current(std::string_view header);

    std::shared_ptr<GameSettings> _gameSettings;
    // Index of the record being filled in the settings' list; -1 before the first "Level".
    int _weaponDataConfig = -1;
};

} // namespace App::Data::Google
