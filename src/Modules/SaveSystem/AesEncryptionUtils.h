#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Exceptions.h"
#include "Engine/Files/FileResult.h"

namespace Modules::SaveSystem {

// A cipher text that does not decrypt under the key (wrong key, bad length or padding).
class CryptographicException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
};

// AES-256 in CBC mode with PKCS7 padding and an all-zero initialisation vector, so equal bodies
// always give equal files. The key comes from a key text that is a setting (SaveLoadSettings);
// it is never logged.
class AesEncryptionUtils {
public:
    using Key = std::array<std::uint8_t, 32>;

    // The key text: ASCII; Engine::ArgumentException otherwise.
    static void SetKeyText(std::string_view text);
    static bool HasKeyText();
    static void ResetKeyText();

    // Pads the key text with spaces to 32 characters, keeps the first 32, and gives its bytes.
    // Engine::InvalidOperationException while no key text is set.
    static Key GetAesKey();
    static Key DeriveKey(std::string_view keyText);

    static Engine::Bytes Encrypt(std::span<const std::uint8_t> plain);
    // CryptographicException when the data does not decrypt.
    static Engine::Bytes Decrypt(std::span<const std::uint8_t> cipher);

    enum class Direction { Encrypt, Decrypt };
    // The one cipher pass both share; every native object is released on every path.
    static Engine::Bytes PerformCryptography(std::span<const std::uint8_t> data, Direction direction, const Key& key);
};

} // namespace Modules::SaveSystem
