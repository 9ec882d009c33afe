/*
 * Turns single values into tagged byte arrays and back, each kept in a file of its own. Save
 * passes a checked key and the output of Encode to Write; Load goes through Read and then Decode.
 * An empty optional means a missing file when it comes from Read, but a wrong kind or shape when
 * it comes from Decode. Apart from this, InitializeSaveData puts objects on a shared static list
 * of weak references, which SaveAll walks.
 */
#include "Game/App/SaveSystem/SaveManager.h"

#include <bit>
#include <cstring>

#include "Engine/Files/FileSystem.h"
#include "Game/Utils/P.h"

namespace App::SaveSystem {
namespace {

Engine::Bytes Tagged(std::uint8_t kind, const void* data, std::size_t size) {
    Engine::Bytes bytes(1 + size);
    bytes[0] = kind;
    // Skipped for an empty payload: an empty string is stored as its kind byte alone.
    if (size > 0) std::memcpy(bytes.data() + 1, data, size);
    return bytes;
}

// Fits four-byte types only, since bit_cast needs T to be as large as the 32-bit raw. Building the
// number by shifts makes the result independent of the machine's byte order.
template <class T>
std::optional<T> Fixed(const Engine::Bytes& bytes, std::uint8_t kind) {
    // The size must match exactly, so a cut or overlong file is refused; testing it first also
    // keeps bytes[0] from being read in an empty array.
    if (bytes.size() != 1 + sizeof(T) || bytes[0] != kind) return std::nullopt;
    std::uint32_t raw = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<std::uint32_t>(bytes[1 + i]) << (8 * i);
    return std::bit_cast<T>(raw);
}

} // namespace

// A shared_ptr must already own the object: called from a constructor, shared_from_this throws.
void ISavableObject::InitializeSaveData() { SaveManager::AddSavableObject(shared_from_this()); }

std::string SaveManager::SavesDataPath() { return Engine::FileSystem::PersistentDataPath() + "/SavesData/StandartSave"; }

// Save and Load call this each time, so the folder is created again after ClearSaveData.
void SaveManager::InitializeSaves() { Engine::FileSystem::CreateFolder(SavesDataPath()); }

// Dots and slashes are refused, so "a/b" or ".." cannot pass and a key stays a single file name.
// The explicit ranges do not depend on the locale.
bool SaveManager::IsValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

bool SaveManager::CheckKey(std::string_view key) {
    if (IsValidKey(key)) return true;
    Game::P::LogError("SaveManager: the key \"" + std::string(key) +
                      "\" is refused: a key holds only letters, digits, \"_\" and \"-\"");
    return false;
}

bool SaveManager::HaveKey(std::string_view key) { return CheckKey(key) && Engine::FileSystem::Exists(KeyPath(key)); }

void SaveManager::ClearSaveData() { Engine::FileSystem::DeleteFolder(SavesDataPath()); }

// Duplicates are not filtered: an object added twice is saved twice. The list does not keep its
// objects alive.
void SaveManager::AddSavableObject(const std::shared_ptr<ISavableObject>& savableObject) {
    SavableObjects().push_back(savableObject);
}

void SaveManager::SaveAll() {
    auto& objects = SavableObjects();
    // Walks by index and rereads the size each turn, so an object may register another from its
    // SaveData; the newcomer is saved in the same pass.
    for (std::size_t i = 0; i < objects.size();) {
        if (std::shared_ptr<ISavableObject> object = objects[i].lock()) {
            object->SaveData();
            ++i;
        } else {
            // The index stays put, because erasing moves the next entry into this slot.
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Drops the registrations only; files already written stay on disk.
void SaveManager::Reset() { SavableObjects().clear(); }

std::string SaveManager::KeyPath(std::string_view key) { return SavesDataPath() + "/" + std::string(key) + ".save"; }

void SaveManager::Write(std::string_view key, Engine::Bytes bytes) {
    Engine::FileSystem::WriteAllBytesAsync(KeyPath(key), std::move(bytes));
}

std::optional<Engine::Bytes> SaveManager::Read(std::string_view key) {
    const std::string path = KeyPath(key);
    if (!Engine::FileSystem::Exists(path)) return std::nullopt;
    Engine::FileReadResult read = Engine::FileSystem::ReadAllBytes(path);
    // Empty bytes, not nullopt: Load would take nullopt for a missing key and write the default
    // over the file. Empty bytes fail every Decode, so Load warns and leaves the file alone.
    if (!read.Success) return Engine::Bytes{};
    return std::move(read.Data);
}

void SaveManager::WarnUnreadable(std::string_view key) {
    Game::P::LogWarning("SaveManager: " + KeyPath(key) + " holds no value of the kind asked for; the default is used.");
}

Engine::Bytes SaveManager::Encode(bool value) {
    const std::uint8_t byte = value ? 1 : 0;
    return Tagged(static_cast<std::uint8_t>(Kind::Bool), &byte, 1);
}

// 258 is 0x0102, so it is stored as 02 02 01 00 00: the kind, then the lowest byte first.
Engine::Bytes SaveManager::Encode(int value) {
    std::uint8_t le[4];
    const auto raw = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) le[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    return Tagged(static_cast<std::uint8_t>(Kind::Int), le, 4);
}

Engine::Bytes SaveManager::Encode(float value) {
    std::uint8_t le[4];
    // Stores the bit pattern, not rounded text: 1.0f is 0x3F800000, written as 00 00 80 3F after
    // the kind.
    const auto raw = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) le[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    return Tagged(static_cast<std::uint8_t>(Kind::Float), le, 4);
}

Engine::Bytes SaveManager::Encode(const std::string& value) {
    return Tagged(static_cast<std::uint8_t>(Kind::String), value.data(), value.size());
}

template <>
std::optional<bool> SaveManager::Decode<bool>(const Engine::Bytes& bytes) {
    // A value byte above 1 counts as damage rather than as true.
    if (bytes.size() != 2 || bytes[0] != static_cast<std::uint8_t>(Kind::Bool) || bytes[1] > 1) return std::nullopt;
    return bytes[1] == 1;
}

template <>
std::optional<int> SaveManager::Decode<int>(const Engine::Bytes& bytes) {
    std::optional<std::uint32_t> raw = Fixed<std::uint32_t>(bytes, static_cast<std::uint8_t>(Kind::Int));
    if (!raw) return std::nullopt;
    // Restores negative numbers too: -1 was stored as FF FF FF FF and wraps back to -1.
    return static_cast<int>(*raw);
}

template <>
std::optional<float> SaveManager::Decode<float>(const Engine::Bytes& bytes) {
    return Fixed<float>(bytes, static_cast<std::uint8_t>(Kind::Float));
}

template <>
std::optional<std::string> SaveManager::Decode<std::string>(const Engine::Bytes& bytes) {
    if (bytes.empty() || bytes[0] != static_cast<std::uint8_t>(Kind::String)) return std::nullopt;
    // Everything after the kind byte is text, so embedded null characters survive.
    return std::string(bytes.begin() + 1, bytes.end());
}

std::vector<std::weak_ptr<ISavableObject>>& SaveManager::SavableObjects() {
    // Built on first use, so objects registering during static initialisation find the list ready.
    static std::vector<std::weak_ptr<ISavableObject>> objects;
    return objects;
}

} // namespace App::SaveSystem
