#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"

namespace Engine {
namespace {

const std::string EMPTY;

} // namespace

Localization& Localization::Instance() {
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

    const std::string previous = CurrentLanguage();
    const auto kept = std::find(languages.begin(), languages.end(), previous);
    _current = kept == languages.end() ? 0 : static_cast<std::size_t>(kept - languages.begin());
    _languages = std::move(languages);
    _texts = std::move(texts);
    _warned.clear();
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
    OnLanguageChanged(CurrentLanguage());
    return true;
}

const std::string* Localization::Find(std::string_view key) const {
    if (!_current) return nullptr;
    const auto it = _texts.find(key);
    if (it == _texts.end()) return nullptr;
    const auto& text = it->second[*_current];
    return text ? &*text : nullptr;
}

bool Localization::HasText(std::string_view key) const { return Find(key) != nullptr; }

void Localization::WarnMissing(std::string_view key) {
    if (_warned.find(key) != _warned.end()) return;
    _warned.emplace(key);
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
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        Log::Error("Localization: the text of \"" + std::string(key) + "\" is not a valid format: " + e.what());
        return text;
    }
}

void Localization::Reset() {
    _languages.clear();
    _texts.clear();
    _current.reset();
    _warned.clear();
    OnLanguageChanged.Clear();
}

} // namespace Engine
