/*
 * Loads a JSON table of texts by key and language, and serves them in the current language, plain
 * or with arguments filled in. LoadText checks the whole table in local variables before replacing
 * the members, so a bad table leaves the old one in use. Lookups go through Find; GetText falls
 * back to the key itself and warns. FormatText passes the text through CheckFormat before fmt sees
 * it.
 */
#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"

namespace Engine {
namespace {

// CurrentLanguage returns a reference, so the "no language" answer needs an object that outlives
// the call.
const std::string EMPTY;

// What a text's format may ask for: the texts place positional arguments with standard number
// formats; a larger width or precision would make a huge text.
constexpr long long MAX_FORMAT_WIDTH = 100;
// An exclusive limit: the highest index accepted is 99.
constexpr long long MAX_FORMAT_ARGUMENTS = 100;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits at `at` into `value`, saturating; false when there are none.
bool ReadNumber(std::string_view text, std::size_t& at, long long& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        // Growth stops once the value is above the limit, so long digit runs cannot overflow:
        // "12345" goes 1, 12, 123 and stays there, still large enough to be refused. The remaining
        // digits are consumed all the same.
        if (value <= MAX_FORMAT_WIDTH) value = value * 10 + (text[at] - '0');
        ++at;
    }
    return at > start;
}

// Why one replacement field ("0", "1:>8", "0:.2f") is not one the texts may use, or nothing.
std::string CheckField(std::string_view field) {
    const std::size_t colon = field.find(':');
    const std::string_view id = field.substr(0, colon);
    long long index = 0;
    std::size_t at = 0;
    // An empty id (automatic numbering) has no digits, and a name fails there too; an id such as
    // "0x" fails because something is left after the number.
    if (!ReadNumber(id, at, index) || at != id.size() || index >= MAX_FORMAT_ARGUMENTS)
        return "is not a positional argument {0} to {" + std::to_string(MAX_FORMAT_ARGUMENTS - 1) + "}";
    if (colon == std::string_view::npos) return {};
    const std::string_view spec = field.substr(colon + 1);
    // [[fill]align][sign][#][0][width][.precision][L][type]
    auto isAlign = [](char c) { return c == '<' || c == '>' || c == '^'; };
    at = 0;
    // The second character is tested first because a fill comes before its alignment: "*>8" skips
    // two characters, ">8" only one.
    if (spec.size() >= 2 && isAlign(spec[1]) && spec[0] != '{' && spec[0] != '}')
        at = 2;
    else if (!spec.empty() && isAlign(spec[0]))
        at = 1;
    if (at < spec.size() && (spec[at] == '+' || spec[at] == '-' || spec[at] == ' ')) ++at;
    if (at < spec.size() && spec[at] == '#') ++at;
    // This zero is the padding flag, not part of the width: "08" is the flag followed by width 8.
    if (at < spec.size() && spec[at] == '0') ++at;
    long long width = 0;
    // The width is optional, so finding no digits is fine here, whereas a '.' must be followed by
    // a precision.
    ReadNumber(spec, at, width);
    long long precision = 0;
    if (at < spec.size() && spec[at] == '.') {
        ++at;
        if (!ReadNumber(spec, at, precision)) return "is not a number format";
    }
    if (width > MAX_FORMAT_WIDTH || precision > MAX_FORMAT_WIDTH)
        return "asks for a width or precision above " + std::to_string(MAX_FORMAT_WIDTH);
    if (at < spec.size() && spec[at] == 'L') ++at;
    if (at < spec.size() && std::string_view("bBdoxXaAeEfFgGsc").find(spec[at]) != std::string_view::npos) ++at;
    // Each step above consumes its part if present, so anything left over is out of order or
    // unknown. For ".2f" the precision takes two characters and the type one, which reaches the
    // end.
    if (at != spec.size()) return "is not a number format";
    return {};
}

// Why the text is refused as a format, or nothing. Brace errors are left to fmt, which reports
// them; this refuses what fmt would take but the texts never need: named or automatic
// arguments, nested widths, and widths or precisions that would make huge texts.
std::string CheckFormat(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{') continue;
        // "{{" is an escaped brace, not a field, so both characters are skipped.
        if (at + 1 < text.size() && text[at + 1] == '{') {
            ++at;
            continue;
        }
        const std::size_t close = text.find_first_of("{}", at + 1);
        // An unclosed field is one of the brace errors that fmt reports.
        if (close == std::string_view::npos) return {};
        if (text[close] == '{') {
            // A field inside a field: a width or precision taken from an argument.
            const std::size_t end = text.find('}', close);
            // The quote ends at the first closing brace: "{0:{1}}" is reported as "{0:{1}".
            // Without one, it runs to the end of the text.
            return "'" + std::string(text.substr(at, end == std::string_view::npos ? end : end - at + 1)) +
                   "' is not a number format";
        }
        if (std::string why = CheckField(text.substr(at + 1, close - at - 1)); !why.empty())
            return "'" + std::string(text.substr(at, close - at + 1)) + "' " + why;
        at = close;
    }
    return {};
}

} // namespace

Localization& Localization::Instance() {
    // Built on the first call and shared by all callers from then on.
    static Localization table;
    return table;
}

bool Localization::LoadFile(const std::string& path) {
    if (!FileSystem::Exists(path)) {
        Log::Error("Could not read the localisation table " + path + ": file not found");
        return false;
    }
    const FileReadResult read = FileSystem::ReadAllBytes(path);
    if (!read.Success) return false; // logged by the file system
    return LoadText(read.Text(), path);
}

// Parse errors and the checks below all end in the one catch, which logs the source and returns
// false before any member has changed.
bool Localization::LoadText(std::string_view json, std::string_view source) {
    std::vector<std::string> languages;
    Texts texts;
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        if (!document.is_object()) throw std::runtime_error("the table is not a JSON object");
        const auto languagesIt = document.find("Languages");
        if (languagesIt == document.end() || !languagesIt->is_array())
            throw std::runtime_error("\"Languages\" is not a list of names");
        for (const auto& name : *languagesIt) {
            if (!name.is_string()) throw std::runtime_error("\"Languages\" is not a list of names");
            const auto text = name.get<std::string>();
            // Names must be unique because a language's position in this list is its column in
            // each row of texts.
            if (std::find(languages.begin(), languages.end(), text) != languages.end())
                throw std::runtime_error("the language \"" + text + "\" is listed twice");
            languages.push_back(text);
        }
        if (languages.empty()) throw std::runtime_error("the table has no languages");
        const auto textsIt = document.find("Texts");
        if (textsIt == document.end() || !textsIt->is_object()) throw std::runtime_error("\"Texts\" is not an object");
        for (const auto& [key, entry] : textsIt->items()) {
            if (!entry.is_object()) throw std::runtime_error("the entry \"" + key + "\" is not an object");
            auto& row = texts[key];
            // Languages are read first so that each row has one cell per language. A cell the
            // entry does not fill stays without a text, which Find reports as missing.
            row.resize(languages.size());
            for (const auto& [language, text] : entry.items()) {
                const auto it = std::find(languages.begin(), languages.end(), language);
                if (it == languages.end())
                    throw std::runtime_error("the entry \"" + key + "\" names the unknown language \"" + language + "\"");
                if (!text.is_string())
                    throw std::runtime_error("the text of \"" + key + "\" in " + language + " is not a string");
                row[static_cast<std::size_t>(it - languages.begin())] = text.get<std::string>();
            }
        }
    } catch (const std::exception& e) {
        Log::Error("Could not read the localisation table " + std::string(source) + ": " + e.what());
        return false;
    }

    // A copy, not a reference, because the list it points into is replaced below.
    const std::string previous = CurrentLanguage();
    const auto kept = std::find(languages.begin(), languages.end(), previous);
    // The language is kept by name, since its position may differ in the new table. If it is gone,
    // or on a first load, the first language listed is taken.
    _current = kept == languages.end() ? 0 : static_cast<std::size_t>(kept - languages.begin());
    _languages = std::move(languages);
    _texts = std::move(texts);
    // Keys reported as missing from the old table may be reported again for the new one.
    _warned.clear();
    // Raised last, so listeners already read the new texts. Reloading with the same language
    // raises nothing.
    if (CurrentLanguage() != previous) OnLanguageChanged(CurrentLanguage());
    return true;
}

const std::string& Localization::CurrentLanguage() const { return _current ? _languages[*_current] : EMPTY; }

bool Localization::SetCurrentLanguage(std::string_view name) {
    const auto it = std::find(_languages.begin(), _languages.end(), name);
    if (it == _languages.end()) {
        Log::Warning("Localization: unknown language \"" + std::string(name) + "\"");
        return false;
    }
    _current = static_cast<std::size_t>(it - _languages.begin());
    // Raised even when the language chosen is already the current one.
    OnLanguageChanged(CurrentLanguage());
    return true;
}

// Null covers three cases: no table loaded, an unknown key, and a key without text in the current
// language. The pointer refers into the table, so it must not be kept across a load or Reset.
const std::string* Localization::Find(std::string_view key) const {
    if (!_current) return nullptr;
    const auto it = _texts.find(key);
    if (it == _texts.end()) return nullptr;
    const auto& text = it->second[*_current];
    return text ? &*text : nullptr;
}

bool Localization::HasText(std::string_view key) const { return Find(key) != nullptr; }

void Localization::WarnMissing(std::string_view key) {
    // One warning per key, whatever the language, until the next load or Reset; texts may be
    // requested often.
    if (_warned.find(key) != _warned.end()) return;
    _warned.emplace(key);
    // Tells a key that lacks only this translation from one that is not in the table.
    if (_current && _texts.find(key) != _texts.end())
        Log::Warning("Localization: no text for \"" + std::string(key) + "\" in " + CurrentLanguage());
    else
        Log::Warning("Localization: missing key \"" + std::string(key) + "\"");
}

std::string Localization::GetText(std::string_view key) {
    if (const std::string* text = Find(key)) return *text;
    WarnMissing(key);
    return std::string(key);
}

std::string Localization::FormatText(std::string_view key,
                                     const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    std::string text = GetText(key);
    // A refused text is returned unformatted, with its placeholders visible, so the caller still
    // has something to show.
    if (const std::string why = CheckFormat(text); !why.empty()) {
        Log::Warning("Localization: the text of \"" + std::string(key) + "\" is refused as a format: " + why);
        return text;
    }
    try {
        // fmt throws for unbalanced braces, an argument that was not supplied, or a type that does
        // not suit its argument.
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        Log::Error("Localization: the text of \"" + std::string(key) + "\" is not a valid format: " + e.what());
        return text;
    }
}

void Localization::Reset() {
    _languages.clear();
    _texts.clear();
    // Must be cleared along with the languages, because CurrentLanguage uses it to index them.
    _current.reset();
    _warned.clear();
    // Listeners are dropped without being told of the change, and must subscribe again afterwards.
    OnLanguageChanged.Clear();
}

} // namespace Engine
