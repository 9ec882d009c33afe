#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Engine/Core/Signal.h"

namespace Engine {

// The localisation table: texts by key, one per language, and the current language.
// The table is a JSON file (assets/Localization/Localization.json):
//   { "Languages": ["English", "Russian"],
//     "Texts": { "UI.Start": { "English": "Start", "Russian": "Начать" }, ... } }
// Languages keep the table's order. A key without a text in the current language gives the key
// itself and one warning per key. Main thread only.
class Localization {
public:
    static constexpr std::string_view TABLE_FILE = "Localization/Localization.json";

    // The table the game reads at start.
    static Localization& Instance();

    // Replaces the table. A missing or malformed table is logged and leaves the loaded one as
    // it was. The current language stays when the new table has it, else becomes the first.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view json, std::string_view source);

    const std::vector<std::string>& Languages() const { return _languages; }
    // Empty before a table is loaded.
    const std::string& CurrentLanguage() const;
    // Selects a language of the table by name and raises OnLanguageChanged (also when it was
    // current already); an unknown name logs a warning and changes nothing.
    bool SetCurrentLanguage(std::string_view name);

    bool HasText(std::string_view key) const;
    std::string GetText(std::string_view key);

    // The key's text with the arguments placed into its "{0}", "{1}"... A text that is not a
    // valid format is logged and given unformatted.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatText(key, store);
    }

    // Raised with the new current language.
    Signal<const std::string&> OnLanguageChanged;

    // Empties the table, the current language, the warnings given and the subscribers (tests).
    void Reset();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    using Texts = std::unordered_map<std::string, std::vector<std::optional<std::string>>, Hash, std::equal_to<>>;

    const std::string* Find(std::string_view key) const;
    void WarnMissing(std::string_view key);
    std::string FormatText(std::string_view key, const fmt::dynamic_format_arg_store<fmt::format_context>& args);

    std::vector<std::string> _languages;
    Texts _texts;
    std::optional<std::size_t> _current;
    std::unordered_set<std::string, Hash, std::equal_to<>> _warned;
};

} // namespace Engine
