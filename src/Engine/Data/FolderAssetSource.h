#pragma once

#include <filesystem>

#include "Engine/Data/IAssetFileSource.h"

namespace Engine {

// Asset files under a folder on disk.
class FolderAssetSource : public virtual IAssetFileSource {
public:
    explicit FolderAssetSource(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> ReadText(const std::string& path) override;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

} // namespace Engine
