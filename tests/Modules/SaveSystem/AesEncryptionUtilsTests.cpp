/*
 * Checks the save cipher through its static calls: key text becomes a 32-byte key, and bytes are
 * encrypted and decrypted under it. The key text is shared static state, so a test sets it before
 * encrypting and the fixture drops it afterwards, whatever the outcome. Ciphertext sizes and a run
 * of the openssl command pin the format to padded AES-256-CBC.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Support/TempFolder.h"

using Modules::SaveSystem::AesEncryptionUtils;
using Modules::SaveSystem::CryptographicException;

namespace {

class AesEncryption : public ::testing::Test {
protected:
    // NeedsAnAsciiKeyText starts from no key text, so one left over from an earlier test would
    // break it.
    void TearDown() override { AesEncryptionUtils::ResetKeyText(); }
};

std::string KeyText(const AesEncryptionUtils::Key& key) { return std::string(key.begin(), key.end()); }

std::string Hex(const AesEncryptionUtils::Key& key) {
    std::string hex;
    // Two hex digits and the terminating zero.
    char buffer[3];
    for (std::uint8_t b : key) {
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        hex += buffer;
    }
    return hex;
}

Engine::Bytes BytesOf(std::string_view text) { return Engine::Bytes(text.begin(), text.end()); }

} // namespace

TEST_F(AesEncryption, KeyTextIsPaddedWithSpacesOrCutTo32Characters) {
    const std::string k31 = "abcdefghijklmnopqrstuvwxyz01234";
    const std::string k40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    EXPECT_EQ(KeyText(AesEncryptionUtils::DeriveKey(k31)), k31 + " ");
    EXPECT_EQ(KeyText(AesEncryptionUtils::DeriveKey(k40)), k40.substr(0, 32));

    // A 31-character text encrypts exactly as the same text with a space appended.
    const Engine::Bytes plain = BytesOf("offline seconds");
    AesEncryptionUtils::SetKeyText(k31);
    const Engine::Bytes a = AesEncryptionUtils::Encrypt(plain);
    AesEncryptionUtils::SetKeyText(k31 + " ");
    EXPECT_EQ(AesEncryptionUtils::Encrypt(plain), a);
    AesEncryptionUtils::SetKeyText(k40);
    const Engine::Bytes b = AesEncryptionUtils::Encrypt(plain);
    // Differs from k40 after character 32, past the cut, so both texts give one key and the
    // earlier ciphertext still decrypts.
    AesEncryptionUtils::SetKeyText(k40.substr(0, 32) + "something else");
    EXPECT_EQ(AesEncryptionUtils::Decrypt(b), plain);
}

TEST_F(AesEncryption, EqualInputGivesEqualCipherTextInWholeBlocks) {
    AesEncryptionUtils::SetKeyText("0123456789abcdefghijklmnopqrstuv");
    const Engine::Bytes plain = BytesOf("the same body");
    const Engine::Bytes first = AesEncryptionUtils::Encrypt(plain);
    EXPECT_EQ(AesEncryptionUtils::Encrypt(plain), first);
    EXPECT_EQ(first.size(), 16u);
    // Padding adds 1 to 16 bytes: 13 bytes of text fill one block, an empty input becomes a full
    // block, and an exact 16 grows to 32.
    EXPECT_EQ(AesEncryptionUtils::Encrypt(Engine::Bytes{}).size(), 16u);
    EXPECT_EQ(AesEncryptionUtils::Encrypt(BytesOf("0123456789abcdef")).size(), 32u);
    EXPECT_EQ(AesEncryptionUtils::Decrypt(first), plain);
}

TEST_F(AesEncryption, RefusesWhatDoesNotDecrypt) {
    AesEncryptionUtils::SetKeyText("0123456789abcdefghijklmnopqrstuv");
    const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(BytesOf("a body of some length"));
    EXPECT_THROW(AesEncryptionUtils::Decrypt(Engine::Bytes{}), CryptographicException);
    // The 21-byte body encrypts to 32 bytes; 31 is no whole number of blocks.
    EXPECT_THROW(AesEncryptionUtils::Decrypt(Engine::Bytes(cipher.begin(), cipher.end() - 1)), CryptographicException);
    AesEncryptionUtils::SetKeyText("another key text entirely.......");
    EXPECT_THROW(AesEncryptionUtils::Decrypt(cipher), CryptographicException);
}

TEST_F(AesEncryption, NeedsAnAsciiKeyText) {
    EXPECT_THROW(AesEncryptionUtils::Encrypt(BytesOf("x")), Engine::InvalidOperationException);
    EXPECT_THROW(AesEncryptionUtils::SetKeyText("ключ"), Engine::ArgumentException);
    // A refused text must not be kept, not even in part.
    EXPECT_FALSE(AesEncryptionUtils::HasKeyText());
}

TEST_F(AesEncryption, DecryptsWithTheStandardCommandLineTool) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "the openssl command is not installed";
    const std::string keyText = "0123456789abcdefghijklmnopqrst";  // 30: padded with two spaces
    AesEncryptionUtils::SetKeyText(keyText);
    // Cyrillic text makes the byte length differ from the character count.
    const std::string plain = "Сохранение: {\"SceneIndex\":2}";
    TestSupport::TempFolder folder;
    const std::string in = folder.File("game.save");
    const std::string out = folder.File("body");
    const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(BytesOf(plain));
    TestSupport::TempFolder::Write(in, std::string(cipher.begin(), cipher.end()));
    // The -K option takes the raw key in hex and skips the tool's own password derivation, so it
    // needs the padded key from DeriveKey, not the 30-character text.
    const std::string command = "openssl enc -d -aes-256-cbc -K " + Hex(AesEncryptionUtils::DeriveKey(keyText)) +
                                " -iv 00000000000000000000000000000000 -in " + in + " -out " + out;
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(TestSupport::TempFolder::Read(out), plain);
}
