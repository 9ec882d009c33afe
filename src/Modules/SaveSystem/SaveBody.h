#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Files/FileResult.h"
#include "Modules/SaveSystem/GameState.h"

namespace Modules::SaveSystem {

// The plain body of a save file, before encryption: a text-to-text dictionary.
//   "CVSB" | format version u16 | entry count u32 | per entry: key length u32, key bytes,
//   value length u32, value bytes | CRC-32 of everything before it, u32.
// Integers are little-endian; keys and values are UTF-8. The reader checks the checksum, every
// length and count against the bytes it holds before it allocates, and refuses anything else.
class SaveBody {
public:
    static constexpr std::uint16_t FORMAT_VERSION = 1;

    enum class ReadStatus {
        Ok,
        // Not a body of this format, or a damaged one.
        Damaged,
        // A whole body of a later format version: written by a newer build.
        NewerFormat,
    };

    // Throws Engine::ArgumentException for a key or value that is not UTF-8.
    static Engine::Bytes Write(const GameState& state);
    // Fills `state` only on Ok; `error` says what was refused.
    static ReadStatus Read(std::span<const std::uint8_t> body, GameState& state, std::string& error);

    static std::uint32_t Crc32(std::span<const std::uint8_t> data);
    static bool IsUtf8(std::string_view text);
};

} // namespace Modules::SaveSystem
