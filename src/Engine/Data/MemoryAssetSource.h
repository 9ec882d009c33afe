/*
 * Keeps file texts in a map and hands out copies, so a text already read does not change when its
 * path is set again or removed.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Data/IAssetFileSource.h"

namespace Engine {

// Asset files held in memory (tests and tools).
class MemoryAssetSource : public virtual IAssetFileSource {
public:
    void Set(const std::string& path, std::string text) { _files[path] = std::move(text); }
    void Remove(const std::string& path) { _files.erase(path); }

    std::optional<std::string> ReadText(const std::string& path) override {
        // The path must equal the one given to Set, character for character.
        auto it = _files.find(path);
        if (it == _files.end()) return std::nullopt;
        return it->second;
    }

private:
    std::unordered_map<std::string, std::string> _files;
};

} // namespace Engine
