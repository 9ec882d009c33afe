/*
 * Checks the byte format that carries a game state, from SaveBody::Write to SaveBody::Read. The
 * refusal test starts from a good body, edits one place and recomputes the closing checksum, so
 * that a check behind the checksum has to catch the edit. Read reports a status and an error text,
 * and must leave the caller's state alone when it refuses. The last tests cover the UTF-8 check
 * and the CRC-32 that the format rests on.
 */
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Modules/SaveSystem/SaveBody.h"

using Modules::SaveSystem::GameState;
using Modules::SaveSystem::SaveBody;

namespace {

// An empty key and an empty value are legal entries, and "version" is an ordinary key at this
// level, unrelated to the format version in the header.
GameState Sample() {
    return GameState{{"GameInfoSaveData", R"({"IsGameStarted":true,"SceneIndex":2})"},
                     {"Notes", "Привет, лагерь! ✓"},
                     {"", "value under an empty key"},
                     {"EmptyValue", ""},
                     {"version", "3"}};
}

} // namespace

TEST(SaveBody, RoundTripsEveryKeyAndValueExactly) {
    const GameState state = Sample();
    GameState read;
    std::string error;
    ASSERT_EQ(SaveBody::Read(SaveBody::Write(state), read, error), SaveBody::ReadStatus::Ok) << error;
    EXPECT_EQ(read, state);

    GameState empty;
    ASSERT_EQ(SaveBody::Read(SaveBody::Write(GameState{}), empty, error), SaveBody::ReadStatus::Ok);
    EXPECT_TRUE(empty.empty());
}

// The insertion order differs between the two states, so the bytes may depend on content alone.
TEST(SaveBody, EqualStatesGiveEqualBytes) {
    GameState a{{"b", "2"}, {"a", "1"}};
    GameState b;
    b["a"] = "1";
    b["b"] = "2";
    EXPECT_EQ(SaveBody::Write(a), SaveBody::Write(b));
}

namespace {

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void SetU32(Engine::Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Fixes the checksum after an edit, so the structural checks are what refuses the body.
void Reseal(Engine::Bytes& bytes) {
    const std::uint32_t crc = SaveBody::Crc32(std::span(bytes).first(bytes.size() - 4));
    SetU32(bytes, bytes.size() - 4, crc);
}

} // namespace

TEST(SaveBody, RefusesDamagedOrForeignBodiesBeforeAllocating) {
    // 30 bytes in all: a 10-byte header, 4 + 3 for the key, 4 + 5 for the value, and the checksum
    // in the last 4.
    const Engine::Bytes good = SaveBody::Write(GameState{{"key", "value"}});
    // Layout: magic 0..3, version 4..5, count 6..9, key length 10..13, "key", value length 17..20.
    struct Case {
        const char* name;
        Engine::Bytes bytes;
        SaveBody::ReadStatus status;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, SaveBody::ReadStatus::Damaged});
    cases.push_back({"truncated by one byte", Engine::Bytes(good.begin(), good.end() - 1), SaveBody::ReadStatus::Damaged});
    {
        Engine::Bytes b = good;
        // Turns "key" into "kdy", still valid text of the same length. Without a Reseal, the
        // checksum is what has to notice.
        b[15] ^= 0x01;
        cases.push_back({"flipped byte", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        b[0] = 'X';
        Reseal(b);
        cases.push_back({"foreign mark", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        // A 30-byte body now claims 4294967295 entries, so the count has to be held against the
        // bytes present.
        SetU32(b, 6, 0xFFFFFFFFu);
        Reseal(b);
        cases.push_back({"huge entry count", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        SetU32(b, 10, 0x7FFFFFFFu);
        Reseal(b);
        cases.push_back({"key length past the end", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        // With no entries announced, the 16 bytes at 10..25 belong to nothing.
        SetU32(b, 6, 0);
        Reseal(b);
        cases.push_back({"bytes after the last entry", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        // 0xFF cannot occur anywhere in UTF-8.
        b[14] = 0xFF;
        Reseal(b);
        cases.push_back({"not UTF-8", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = SaveBody::Write(GameState{{"k", "1"}, {"l", "2"}});
        // Offset 24: the first entry takes 10..19 (4 + 1 + 4 + 1), the second key's length 20..23,
        // then the key itself.
        b[24] = 'k';  // the second key becomes the first one again
        Reseal(b);
        cases.push_back({"repeated key", b, SaveBody::ReadStatus::Damaged});
    }
    {
        Engine::Bytes b = good;
        // A status of its own lets a caller tell an intact file of a later format from a broken
        // one.
        b[4] = SaveBody::FORMAT_VERSION + 1;
        Reseal(b);
        cases.push_back({"later format version", b, SaveBody::ReadStatus::NewerFormat});
    }
    for (const Case& c : cases) {
        // A marker entry: a refused read that cleared or partly filled the state would lose it or
        // add to it.
        GameState state{{"untouched", "yes"}};
        std::string error;
        EXPECT_EQ(SaveBody::Read(c.bytes, state, error), c.status) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(state, (GameState{{"untouched", "yes"}})) << c.name;
    }
}

TEST(SaveBody, WritingRefusesTextThatIsNotUtf8) {
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte (0x80..0xBF).
    EXPECT_THROW(SaveBody::Write(GameState{{"k", std::string("\xC3\x28", 2)}}), Engine::ArgumentException);
    EXPECT_TRUE(SaveBody::IsUtf8("Ёжик 🦔"));
    // Decodes to 0x2F, which fits in one byte.
    EXPECT_FALSE(SaveBody::IsUtf8("\xE0\x80\xAF"));  // overlong
    // Decodes to U+D800, which UTF-8 may not carry.
    EXPECT_FALSE(SaveBody::IsUtf8("\xED\xA0\x80"));  // surrogate
    // Past the eight-byte ASCII steps too.
    for (std::size_t at : {7u, 8u, 9u, 16u, 23u}) {
        // At 7 and 23 the lead byte ends one eight-byte step and its follower opens the next; at 8
        // and 16 it opens a step itself.
        EXPECT_FALSE(SaveBody::IsUtf8(std::string(at, 'a') + "\xC3" + std::string(9, 'b'))) << at;
        EXPECT_TRUE(SaveBody::IsUtf8(std::string(at, 'a') + "\xC3\xA9" + std::string(9, 'b'))) << at;
        EXPECT_FALSE(SaveBody::IsUtf8(std::string(at, 'a') + "\xC3")) << at;
    }
    EXPECT_FALSE(SaveBody::IsUtf8("\xF0\x9F"));      // cut short
}

TEST(SaveBody, TheChecksumIsTheStandardCrc32AtEveryLengthAndAlignment) {
    const std::string check = "123456789";
    // The published check value of CRC-32 for these nine digits.
    EXPECT_EQ(SaveBody::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())), 0xCBF43926u);
    // Against the plain bit-at-a-time definition, over the tail lengths of the eight-byte steps.
    std::vector<std::uint8_t> bytes(64);
    // An odd factor keeps all 64 bytes distinct modulo 256 (7, 158, 53, ...), so a swapped or
    // skipped byte shows.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 151 + 7);
    for (std::size_t start = 0; start < 3; ++start)
        for (std::size_t length = 0; start + length <= bytes.size(); ++length) {
            // The register starts as all ones and is inverted at the end, so length 0 must give 0.
            std::uint32_t c = 0xFFFFFFFFu;
            for (std::size_t i = start; i < start + length; ++i) {
                c ^= bytes[i];
                for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            EXPECT_EQ(SaveBody::Crc32(std::span(bytes).subspan(start, length)), c ^ 0xFFFFFFFFu) << start << " " << length;
        }
}
