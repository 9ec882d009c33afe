/*
 * Reads one file below the root folder byte for byte, and gives nothing for a path that is
 * missing, names a folder or cannot be opened.
 */
#include "Engine/Data/FolderAssetSource.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::string> FolderAssetSource::ReadText(const std::string& path) {
    const std::filesystem::path file = _root / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Engine
