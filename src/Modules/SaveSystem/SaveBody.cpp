/*
 * Encodes a state into a checksummed run of bytes and decodes it again under strict checks. Write
 * goes through the Put helpers, which append to one growing buffer, and closes with a CRC of what
 * they appended. Read first tests size, mark and checksum, then walks the content with a cursor
 * that knows how much is left. Entries gather in a local map that is moved to the caller's state
 * as the last step, so a refused body leaves that state as it was.
 */
#include "Modules/SaveSystem/SaveBody.h"

#include <array>
#include <cstring>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"

namespace Modules::SaveSystem {
namespace {

constexpr std::array<std::uint8_t, 4> MAGIC{'C', 'V', 'S', 'B'};
// Mark 4, version 2 and count 4 make 10 bytes, so with the checksum the smallest body, that of an
// empty state, is 14 bytes.
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 2 + 4;
constexpr std::size_t CHECKSUM_SIZE = 4;
// The least an entry takes: its two lengths.
constexpr std::size_t MIN_ENTRY_SIZE = 8;

// Slicing by eight: table k gives the CRC of a byte followed by k zero bytes, so eight bytes
// fold in with eight lookups and no loop-carried dependency per byte.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Bit-by-bit division with the lowest bit first: 0xEDB88320 is the reflected CRC-32
        // polynomial, XORed in whenever a set bit is shifted out.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    // Needs table 0 complete, since the low byte of an entry may point to any row of it. Within a
    // row k must rise, as each entry extends that of k - 1 by one zero byte.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t k = 1; k < 8; ++k) tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFFu];
    return tables;
}

void PutU16(Engine::Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Engine::Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(Engine::Bytes& out, const std::string& text) {
    if (!SaveBody::IsUtf8(text)) throw Engine::ArgumentException("A save entry is not UTF-8 text.");
    if (text.size() > 0xFFFFFFFFu) throw Engine::ArgumentException("A save entry is too long.");
    // The length counts bytes, not characters; the test above has made sure that the cast loses
    // nothing.
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through the bytes it was given; every read checks what is left first.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : _data(data) {}

    std::size_t Left() const { return _data.size() - _at; }
    bool U16(std::uint16_t& v) {
        if (Left() < 2) return false;
        // Low byte first: the bytes 01 02 give 0x0201, which is 513.
        v = static_cast<std::uint16_t>(_data[_at] | (_data[_at + 1] << 8));
        _at += 2;
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (Left() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(_data[_at + i]) << (8 * i);
        _at += 4;
        return true;
    }
    bool Text(std::string& text) {
        std::uint32_t length = 0;
        // The length is compared with what is left instead of being added to the position, so a
        // huge value cannot wrap round. When the text is too short the cursor already stands
        // behind the length field.
        if (!U32(length) || length > Left()) return false;
        text.assign(reinterpret_cast<const char*>(_data.data() + _at), length);
        _at += length;
        return true;
    }
    // Makes no check of its own: the caller must know that n bytes are left, as Read does from its
    // size test, or Left would wrap below zero.
    void Skip(std::size_t n) { _at += n; }

private:
    std::span<const std::uint8_t> _data;
    std::size_t _at = 0;
};

} // namespace

std::uint32_t SaveBody::Crc32(std::span<const std::uint8_t> data) {
    // Built on the first call and shared by the later ones; the language runs this initialisation
    // once even when several threads arrive together.
    static const CrcTables t = MakeCrcTables();
    std::uint32_t c = 0xFFFFFFFFu;
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    for (; n >= 8; n -= 8, p += 8) {
        // The running CRC is folded into the first four bytes, which are put together low byte
        // first whatever the machine's byte order. The earliest byte has seven more behind it in
        // the block, hence table 7; the last has none, hence table 0.
        const std::uint32_t low = c ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                       static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        c = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^ t[3][p[4]] ^
            t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    // The up to seven bytes left over go one at a time: 21 bytes take two blocks and then five
    // single steps.
    for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool SaveBody::IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Most of a save is ASCII: eight bytes at a time while no byte has its high bit.
        while (i + 8 <= text.size()) {
            std::uint64_t word;
            // Copied instead of cast, as i may fall on any alignment. The mask tests the high bit
            // of all eight bytes, so byte order does not matter.
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080ull) != 0) break;
            i += 8;
        }
        if (i >= text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte (10xxxxxx) or a value from 0xF8 up cannot start a character.
            return false;
        }
        // The last continuation byte sits at i + n, so that index must exist: a three-byte form
        // starting at 5 needs byte 7.
        if (i + n >= text.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC,
            // the euro sign.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

Engine::Bytes SaveBody::Write(const GameState& state) {
    std::size_t size = HEADER_SIZE + CHECKSUM_SIZE;
    // The sum is exact, so the appends after the reserve need no further growth: one entry "a"
    // with value "bc" takes 8 + 1 + 2 = 11 bytes, 25 with header and checksum.
    for (const auto& [key, value] : state) size += MIN_ENTRY_SIZE + key.size() + value.size();
    Engine::Bytes out(MAGIC.begin(), MAGIC.end());
    out.reserve(size);
    PutU16(out, FORMAT_VERSION);
    PutU32(out, static_cast<std::uint32_t>(state.size()));
    for (const auto& [key, value] : state) {
        PutText(out, key);
        PutText(out, value);
    }
    // The argument is worked out before PutU32 appends, so the CRC covers the bytes so far and not
    // its own four.
    PutU32(out, Crc32(out));
    return out;
}

SaveBody::ReadStatus SaveBody::Read(std::span<const std::uint8_t> body, GameState& state, std::string& error) {
    if (body.size() < HEADER_SIZE + CHECKSUM_SIZE) {
        error = fmt::format("the body is {0} bytes long, too short for its header", body.size());
        return ReadStatus::Damaged;
    }
    // Tested ahead of the checksum, so that a foreign file is reported as such and not as a
    // checksum mismatch.
    if (!std::equal(MAGIC.begin(), MAGIC.end(), body.begin())) {
        error = "the body does not start with the save format's mark";
        return ReadStatus::Damaged;
    }
    const auto content = body.first(body.size() - CHECKSUM_SIZE);
    std::uint32_t stored = 0;
    Reader tail(body.last(CHECKSUM_SIZE));
    tail.U32(stored);
    if (stored != Crc32(content)) {
        error = "the body's checksum does not match";
        return ReadStatus::Damaged;
    }
    Reader reader(content);
    reader.Skip(MAGIC.size());
    std::uint16_t version = 0;
    std::uint32_t count = 0;
    // The size test at the top guarantees the header's bytes, so the results of the version and
    // count reads need no look.
    reader.U16(version);
    // Judged only after the checksum has matched, so a flipped bit in the version counts as damage
    // and not as a newer build.
    if (version > FORMAT_VERSION) {
        error = fmt::format("the body has format version {0}; this build reads up to {1}", version, FORMAT_VERSION);
        return ReadStatus::NewerFormat;
    }
    if (version == 0) {
        error = "the body has format version 0";
        return ReadStatus::Damaged;
    }
    reader.U32(count);
    // Dividing keeps the test free of overflow: 24 bytes left can hold at most 3 entries, so a
    // claim of 4 is refused before the loop starts.
    if (count > reader.Left() / MIN_ENTRY_SIZE) {
        error = fmt::format("the body claims {0} entries, more than its bytes can hold", count);
        return ReadStatus::Damaged;
    }
    GameState read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key;
        std::string value;
        if (!reader.Text(key) || !reader.Text(value)) {
            error = fmt::format("entry {0} runs past the end of the body", i);
            return ReadStatus::Damaged;
        }
        if (!IsUtf8(key) || !IsUtf8(value)) {
            error = fmt::format("entry {0} is not UTF-8 text", i);
            return ReadStatus::Damaged;
        }
        if (!read.emplace(std::move(key), std::move(value)).second) {
            error = fmt::format("entry {0} repeats a key", i);
            return ReadStatus::Damaged;
        }
    }
    if (reader.Left() != 0) {
        error = fmt::format("{0} bytes follow the last entry", reader.Left());
        return ReadStatus::Damaged;
    }
    state = std::move(read);
    return ReadStatus::Ok;
}

} // namespace Modules::SaveSystem
