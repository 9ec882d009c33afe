#pragma once

#include <string>
#include <string_view>

#include "Engine/Files/FileResult.h"
#include "Engine/Tasks/AsyncResult.h"

namespace Engine {

// The key-value preference store: float, int and text values under text keys, kept as one JSON
// object in "preferences.json" in the persistent data folder (integers as JSON integers, floats
// as JSON floats, texts as strings). The file is read on first use; changes are written
// (atomically, through FileSystem) at the next main-loop pump, once however many changes a
// frame makes, or at once with Save. A read of a missing key or of a value of another type
// gives the default. Main thread only.
class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";

    static bool HasKey(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store now; the result tells whether the file was replaced.
    static AsyncResultPtr<FileResult> Save();

    // Forgets the store in memory and any pending write; the next use reads the file again
    // from the current data folder (tests).
    static void Reset();
};

} // namespace Engine
