/*
 * Keeps preferences in one in-memory map that is filled from a JSON file on first use and written
 * back after changes. Every read, change and save goes through Loaded, which does the one-time
 * read, so a save cannot write an empty map over a file that was not read yet. Changes mark a save
 * as scheduled and post one callback to the main loop, which then calls Save. Reset empties the
 * state and raises a generation number that makes callbacks posted earlier do nothing.
 */
#include "Engine/Preferences/Preferences.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PreferenceState {
    bool loaded = false;
    std::string path;
    // The transparent comparator lets a string_view key be looked up without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
    bool saveScheduled = false;
    // Tells a scheduled write that a Reset happened after it was posted.
    unsigned generation = 0;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

// One entry that cannot be read is dropped alone (its key reads its default); only a file
// that is not a JSON object is refused whole.
void Parse(PreferenceState& state, const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    for (const auto& [key, value] : document.items()) {
        std::string problem;
        if (value.is_number_integer()) {
            // An unsigned number above INT64_MAX would wrap when read as long long:
            // 18446744073709551615 would turn into -1 and pass the int range check below. It is
            // left empty instead and reported as out of range.
            const auto number = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX
                                    ? std::optional<long long>{}
                                    : std::optional<long long>{value.get<long long>()};
            if (number && *number >= INT32_MIN && *number <= INT32_MAX)
                state.values[key] = static_cast<int>(*number);
            else
                problem = "is out of range";
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            // The check is made after narrowing, since a number can be finite as a double and
            // infinite as a float, as 1e39 is.
            if (std::isfinite(static_cast<float>(number)))
                state.values[key] = static_cast<float>(number);
            else
                problem = "is out of range";
        } else if (value.is_string()) {
            state.values[key] = value.get<std::string>();
        } else {
            problem = "is not a number or a text";
        }
        if (!problem.empty())
            Log::Warning("Preferences: \"" + key + "\" in " + state.path + " " + problem + "; it reads its default");
    }
}

// Moves a file that cannot be used out of the way, so the next save does not replace it.
void KeepAside(const std::string& path, const std::string& reason) {
    const std::string kept = path + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, kept, ec);
    Log::Error("Could not read the preferences in " + path + ": " + reason +
               (ec ? "; the file was left in place" : "; the file was kept as " + kept));
}

PreferenceState& Loaded() {
    PreferenceState& state = State();
    if (state.loaded) return state;
    // Set before the read, so a missing or unusable file is tried once and the store then carries
    // on empty, giving defaults.
    state.loaded = true;
    state.path = FileSystem::DataFilePath(Preferences::FILE_NAME);
    if (!FileSystem::Exists(state.path)) return state;
    const FileReadResult read = FileSystem::ReadAllBytes(state.path);
    if (!read.Success) {
        KeepAside(state.path, read.Error);
        return state;
    }
    try {
        Parse(state, read.Text());
    } catch (const std::exception& e) {
        // Whatever was stored before the exception is dropped, so a refused file leaves no partial
        // set of values.
        state.values.clear();
        KeepAside(state.path, e.what());
    }
    return state;
}

std::string Serialise(const PreferenceState& state) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : state.values) {
        // Each type is written so that Parse gives the same alternative back. Widening a float to
        // double is exact, so 0.1f returns as the same float, and 2.0f is written as 2.0, which
        // reads as a float and not as an integer.
        if (const int* i = std::get_if<int>(&value)) document[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) document[key] = static_cast<double>(*f);
        else document[key] = std::get<std::string>(value);
    }
    return document.dump(2);
}

void ScheduleSave() {
    PreferenceState& state = State();
    if (state.saveScheduled) return;
    state.saveScheduled = true;
    MainLoopQueue::AttachToFrame();
    const unsigned generation = state.generation;
    // The flag is tested as well as the generation because an explicit Save may have written the
    // changes already. If a value is set, saved and set again before the pump, two callbacks are
    // queued: the first writes and clears the flag, the second finds it false and returns.
    MainLoopQueue::Main().Post([generation] {
        PreferenceState& current = State();
        if (current.generation != generation || !current.saveScheduled) return;
        Preferences::Save();
    });
}

// Null both for a missing key and for a value of another type; no conversion is made, so GetFloat
// on a key stored with SetInt gives the default. The pointer leads into the map, so callers copy
// the value before anything changes it.
template <class T>
const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value value) {
    Loaded().values.insert_or_assign(std::string(key), std::move(value));
    ScheduleSave();
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    const auto& values = Loaded().values;
    return values.find(key) != values.end();
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no text for these: stored, the whole file would not read back.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: the value of \"" + std::string(key) + "\" is not a finite number; it is not stored");
        return;
    }
    Store(key, value);
}
void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    const auto it = values.find(key);
    // Deleting an absent key changes nothing, so no write is scheduled.
    if (it == values.end()) return;
    values.erase(it);
    ScheduleSave();
}

void Preferences::DeleteAll() {
    Loaded().values.clear();
    ScheduleSave();
}

AsyncResultPtr<FileResult> Preferences::Save() {
    PreferenceState& state = Loaded();
    // Cleared so that a callback still queued does not write again, and so that a later change
    // schedules a new save.
    state.saveScheduled = false;
    // The text is built here, before the asynchronous write, so changes made after this call are
    // not part of it.
    return FileSystem::WriteAllTextAsync(state.path, Serialise(state));
}

void Preferences::Reset() {
    PreferenceState& state = State();
    state.loaded = false;
    state.path.clear();
    state.values.clear();
    state.saveScheduled = false;
    // Clearing the flag alone would not be enough: a change after the Reset sets it again, and the
    // old callback would then take that save for its own.
    ++state.generation;
}

} // namespace Engine
