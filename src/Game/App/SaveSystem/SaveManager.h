#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Files/FileResult.h"
#include "Game/App/SaveSystem/ISavableObject.h"

namespace App::SaveSystem {

// What the per-key store holds: one plain value per key.
template <class T>
concept StoredValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// A small store of one value per key, each in its own file
// "<persistent data>/SavesData/StandartSave/<key>.save", apart from the encrypted save files. A
// file holds a one-byte kind and the value (little-endian numbers, raw text). Reads are
// synchronous; a write is queued and seen by every later read of the key. A key names its file,
// so only keys of letters, digits, "_" and "-" are taken; any other is refused with an error.
class SaveManager {
public:
    static std::string SavesDataPath();
    static bool IsValidKey(std::string_view key);

    static void InitializeSaves();
    static bool HaveKey(std::string_view key);

    template <StoredValue T>
    static void Save(std::string_view key, const T& value) {
        if (!CheckKey(key)) return;
        InitializeSaves();
        Write(key, Encode(value));
    }

    // The stored value; a missing key stores the default and gives it. A file that holds no value
    // of T (another kind, or damaged) gives the default with a warning and is left as it is.
    template <StoredValue T>
    static T Load(std::string_view key, const T& defaultValue) {
        if (!CheckKey(key)) return defaultValue;
        InitializeSaves();
        std::optional<Engine::Bytes> bytes = Read(key);
        if (!bytes) {
            Save(key, defaultValue);
            return defaultValue;
        }
        if (std::optional<T> value = Decode<T>(*bytes)) return *value;
        WarnUnreadable(key);
        return defaultValue;
    }

    static void ClearSaveData();

    static void AddSavableObject(const std::shared_ptr<ISavableObject>& savableObject);
    // Each registered object saves itself, in order; objects that are gone leave the list.
    static void SaveAll();

    // Forgets the registered objects and the folder (tests; the folder follows the data path).
    static void Reset();

private:
    enum class Kind : std::uint8_t { Bool = 1, Int = 2, Float = 3, String = 4 };

    // Logs the refusal of a key that is not valid.
    static bool CheckKey(std::string_view key);
    static std::string KeyPath(std::string_view key);
    static void Write(std::string_view key, Engine::Bytes bytes);
    static std::optional<Engine::Bytes> Read(std::string_view key);
    static void WarnUnreadable(std::string_view key);

    static Engine::Bytes Encode(bool value);
    static Engine::Bytes Encode(int value);
    static Engine::Bytes Encode(float value);
    static Engine::Bytes Encode(const std::string& value);
    template <StoredValue T>
    static std::optional<T> Decode(const Engine::Bytes& bytes);

    static std::vector<std::weak_ptr<ISavableObject>>& SavableObjects();
};

template <>
std::optional<bool> SaveManager::Decode<bool>(const Engine::Bytes& bytes);
template <>
std::optional<int> SaveManager::Decode<int>(const Engine::Bytes& bytes);
template <>
std::optional<float> SaveManager::Decode<float>(const Engine::Bytes& bytes);
template <>
std::optional<std::string> SaveManager::Decode<std::string>(const Engine::Bytes& bytes);

} // namespace App::SaveSystem
