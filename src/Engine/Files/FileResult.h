#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

// The outcome of a file write, append or delete: on failure, Error says what went wrong.
struct FileResult {
    bool Success = false;
    std::string Error;
};

// The outcome of a whole-file read: the bytes on success, the reason otherwise.
struct FileReadResult {
    bool Success = false;
    std::string Error;
    Bytes Data;

    std::string Text() const { return std::string(Data.begin(), Data.end()); }
};

} // namespace Engine
