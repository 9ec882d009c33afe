#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace FuzzTargets {

// Once per process: the engine's console log off (fuzzing logs millions of refusals), a
// private data folder and the save key text.
void InitOnce();
// The process's data folder (a fresh temporary folder).
const std::string& DataFolder();
// Puts the engine back: the runtime, queued file work and its completions, preferences,
// the localisation table and the file system's settings.
void ResetEngine();

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace FuzzTargets
