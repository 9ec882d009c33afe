/*
 * Encrypts and decrypts byte buffers with AES-256 in CBC mode through OpenSSL. A key text shared
 * by the whole process must be set first; each call derives the key from it anew, and both
 * directions then run through one routine. Failures surface as exceptions, never as partial
 * output.
 */
#include "Modules/SaveSystem/AesEncryptionUtils.h"

#include <limits>
#include <memory>
#include <optional>

#include <openssl/evp.h>

namespace Modules::SaveSystem {
namespace {

// No value means that no text has been set, which GetAesKey reports as an error.
std::optional<std::string> s_keyText;

// Lets unique_ptr free the context on every way out, including the throws.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

void AesEncryptionUtils::SetKeyText(std::string_view text) {
    // The cast matters where char is signed, as bytes above 0x7F would otherwise compare as
    // negative. Checking before the assignment leaves the earlier text in place when the new one
    // is refused.
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x7F) throw Engine::ArgumentException("The save key text must be ASCII.");
    s_keyText = std::string(text);
}

bool AesEncryptionUtils::HasKeyText() { return s_keyText.has_value(); }

void AesEncryptionUtils::ResetKeyText() { s_keyText.reset(); }

AesEncryptionUtils::Key AesEncryptionUtils::DeriveKey(std::string_view keyText) {
    Key key;
    // Fills the key with spaces first, so a short text is padded at its end; characters beyond the
    // key size are ignored.
    key.fill(static_cast<std::uint8_t>(' '));
    for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i) key[i] = static_cast<std::uint8_t>(keyText[i]);
    return key;
}

AesEncryptionUtils::Key AesEncryptionUtils::GetAesKey() {
    if (!s_keyText) throw Engine::InvalidOperationException("The save key text is not set.");
    return DeriveKey(*s_keyText);
}

Engine::Bytes AesEncryptionUtils::Encrypt(std::span<const std::uint8_t> plain) {
    return PerformCryptography(plain, Direction::Encrypt, GetAesKey());
}

Engine::Bytes AesEncryptionUtils::Decrypt(std::span<const std::uint8_t> cipher) {
    return PerformCryptography(cipher, Direction::Decrypt, GetAesKey());
}

Engine::Bytes AesEncryptionUtils::PerformCryptography(std::span<const std::uint8_t> data, Direction direction,
                                                      const Key& key) {
    const bool encrypt = direction == Direction::Encrypt;
    // Padding makes even an empty plain text one full block, so valid cipher text is never empty
    // and always a multiple of 16.
    if (!encrypt && (data.empty() || data.size() % 16 != 0))
        throw CryptographicException("The cipher text is not a whole number of blocks.");
    // OpenSSL takes lengths as int; the margin of 32 leaves room for the padding block in the sum
    // of written and last.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32))
        throw CryptographicException("The data is too long.");
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptographicException("The cipher could not be created.");
    const std::uint8_t iv[16] = {};
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        throw CryptographicException("The cipher could not be set up.");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 plain bytes get a 36-byte
    // buffer and give 32 bytes of cipher text.
    Engine::Bytes out(data.size() + 16);
    int written = 0;
    int last = 0;
    // The final step must follow the update, as it writes at the offset the update reports; when
    // decrypting, it also checks and strips the padding.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw CryptographicException(encrypt ? "The data could not be encrypted."
                                             : "The cipher text does not decrypt under the key (bad padding).");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

} // namespace Modules::SaveSystem
