#pragma once

#include <string>

namespace App {

// The application's version as the build declares it (the CMake project version).
class GameVersion {
public:
    static std::string GetVersion();
};

} // namespace App
