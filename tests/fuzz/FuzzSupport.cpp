/*
 * Gives the fuzz entries a data folder per process and clears engine state between inputs. An
 * entry calls InitOnce first and ResetEngine last, and both leave the persistent data path on that
 * folder.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"

namespace FuzzTargets {
namespace {

constexpr const char* KEY_TEXT = "fuzz-key-text-of-32-characters!!";

} // namespace

const std::string& DataFolder() {
    // Made on the first call and kept; the process id in the name keeps fuzzers running side by
    // side apart.
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("corvel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

void InitOnce() {
    // The static runs this block once per process, while the path and key below are set on each
    // call.
    static const bool done = [] {
        Engine::Log::SetConsoleEnabled(false);
        DataFolder();
        // Registered after the folder's name exists, so it runs before the name is destroyed.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataFolder(), ec);
        });
        return true;
    }();
    (void)done;
    Engine::FileSystem::SetPersistentDataPath(DataFolder());
    Modules::SaveSystem::AesEncryptionUtils::SetKeyText(KEY_TEXT);
}

void ResetEngine() {
    Engine::Runtime::Reset();
    Engine::Preferences::Reset();
    // Waits before pumping, so work already posted to the queue runs now and not during the next
    // input; Clear then drops what is left.
    Engine::FileSystem::WaitForPendingOperations();
    Engine::MainLoopQueue::Main().Pump();
    Engine::MainLoopQueue::Main().Clear();
    Engine::Localization::Instance().Reset();
    Engine::FileSystem::Reset();
    std::error_code ec;
    // Empties the folder but keeps it, because DataFolder creates it only once.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec)) std::filesystem::remove_all(entry.path(), ec);
    Engine::FileSystem::SetPersistentDataPath(DataFolder());
}

} // namespace FuzzTargets
