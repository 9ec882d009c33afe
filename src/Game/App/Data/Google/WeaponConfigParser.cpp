/*
 * Turns a stream of header and cell pairs into weapon records in the shared GameSettings. Parse
 * keeps an index to the record opened by the latest "Level" cell, and Current resolves it for
 * every value cell. Numbers go through Read, which accepts a cell only if its whole trimmed text
 * is a number.
 */
#include "Game/App/Data/Google/WeaponConfigParser.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/P.h"

namespace App::Data::Google {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

[[noreturn]] void NotANumber(std::string_view header, std::string_view token) {
    throw Engine::ArgumentException("The cell \"" + std::string(token) + "\" under \"" + std::string(header) +
                                    "\" is not a number");
}

// Culture-independent readings: optional sign, whole text.
template <class T>
T Read(std::string_view header, std::string_view token, std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must reach the end of the text: "12abc" stops at "a", and "3.5" read as an int stops
    // at the point, so both are refused. The message quotes the untouched token.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) NotANumber(header, token);
    return value;
}

float ReadFloat(std::string_view header, std::string_view token) {
    std::string text(token);
    // "1,5" reads as 1.5, while "1,234.5" becomes "1.234.5" and is refused.
    std::replace(text.begin(), text.end(), ',', '.');
    return Read<float>(header, token, text);
}

} // namespace

WeaponConfigParser::WeaponConfigParser(std::shared_ptr<GameSettings> gameSettings) : _gameSettings(std::move(gameSettings)) {
    if (!_gameSettings) throw Engine::ArgumentNullException("gameSettings");
    // Records already in the settings are dropped at construction, before any cell arrives.
    _gameSettings->WeaponDataConfigs = {};
}

// The pointer leads into the vector, so it holds only until the next "Level" cell adds a record.
// That is why the parser keeps an index between calls.
WeaponDataConfig* WeaponConfigParser::Current(std::string_view header) {
    if (_weaponDataConfig < 0 || static_cast<std::size_t>(_weaponDataConfig) >= _gameSettings->WeaponDataConfigs.size()) {
        Game::P::LogWarning("No \"Level\" cell before the \"" + std::string(header) + "\" cell; it is skipped");
        return nullptr;
    }
    return &_gameSettings->WeaponDataConfigs[static_cast<std::size_t>(_weaponDataConfig)];
}

void WeaponConfigParser::Parse(std::string_view header, std::string_view token) {
    if (header == "Level") {
        WeaponDataConfig config;
        // Read before the record is added, so a bad level leaves the list and the index as they
        // were.
        config.Level = Read<int>(header, token, token);
        _gameSettings->WeaponDataConfigs.push_back(std::move(config));
        _weaponDataConfig = static_cast<int>(_gameSettings->WeaponDataConfigs.size()) - 1;
        return;
    }
    // Stays null for "Description", which is how the end of the method tells text from numbers.
    float WeaponDataConfig::*field = nullptr;
    if (header == "Damage") field = &WeaponDataConfig::Damage;
    else if (header == "FireRate") field = &WeaponDataConfig::FireRate;
    else if (header == "Weight") field = &WeaponDataConfig::Weight;
    else if (header != "Description") return;

    // Looked up before the cell is read, so a bad number ahead of the first "Level" gives the
    // warning and no exception.
    WeaponDataConfig* current = Current(header);
    if (!current) return;
    if (field)
        current->*field = ReadFloat(header, token);
    else
        current->Description = std::string(token);
}

static const Engine::TypeRegistration<WeaponDataConfig> s_config{"App::Data::Google::WeaponDataConfig"};
static const Engine::TypeRegistration<GameSettings> s_settings{"App::Data::Google::GameSettings"};

} // namespace App::Data::Google
