/*
 * Edits saved records held in GameState as JSON text under string keys. CombinedGameSavePatch runs
 * its children in list order on the same state, so a later child sees what an earlier one wrote,
 * and a child that fails with a standard exception is logged and passed over. The other patches
 * parse a record into a tree, change the tree and write its text back at the end, so a record that
 * cannot be parsed throws before the state is touched. The boolean result of a patch decides
 * whether the combined patch logs it as applied.
 */
#include <exception>

#include <fmt/format.h>

#include "Engine/Data/Json.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/CombinedGameSavePatch.h"
#include "Game/App/SaveSystem/RenameMultipleLocationQuestsPatch.h"
#include "Game/App/SaveSystem/SettingSavePatchV1.h"
#include "Game/App/SaveSystem/SettingSavePatchV2.h"
#include "Game/Utils/P.h"

namespace Game::App::SaveSystem {

using Modules::SaveSystem::GameState;

// These are static objects, so the types are registered during static initialisation, without a
// call from other code.
static const Engine::TypeRegistration<CombinedGameSavePatch> s_combined{"Game::App::SaveSystem::CombinedGameSavePatch"};
// The field names are separate strings, so renaming a C++ member does not change the name it is
// registered under.
static const Engine::TypeRegistration<RenameEntry> s_renameEntry{"Game::App::SaveSystem::RenameEntry", [](auto type) {
    type.Field("OldId", &RenameEntry::OldId);
    type.Field("NewId", &RenameEntry::NewId);
}};
static const Engine::TypeRegistration<RenameMultipleLocationQuestsPatch> s_rename{
    "Game::App::SaveSystem::RenameMultipleLocationQuestsPatch"};
static const Engine::TypeRegistration<SettingSavePatchV1> s_settingsV1{"Game::App::SaveSystem::SettingSavePatchV1"};
static const Engine::TypeRegistration<SettingSavePatchV2> s_settingsV2{"Game::App::SaveSystem::SettingSavePatchV2"};

namespace {

constexpr const char* SETTINGS_KEY = "SettingsSaveData";

// A record's text as a JSON object; Engine::InvalidOperationException otherwise, which fails
// the version step.
Engine::Json ParseRecord(const GameState& state, const std::string& key) {
    // The last two arguments mean no callback and no exceptions, so bad text comes back as a
    // discarded value and the error below can name the record. Callers check that the key exists
    // before they come here.
    Engine::Json json = Engine::Json::parse(state.at(key), nullptr, false);
    // Text such as [1] is valid JSON but is refused as well, because callers look up members by
    // name.
    if (json.is_discarded() || !json.is_object())
        throw Engine::InvalidOperationException("The save record " + key + " is not a JSON object.");
    return json;
}

// A missing settings record is logged but does not throw; the caller then returns false and leaves
// the state as it was.
bool HasSettings(const GameState& state, const std::string& patchName) {
    if (state.contains(SETTINGS_KEY)) return true;
    P::LogError(patchName + "<color=#FF2400> _gameState don't contain key: </color>SettingsSaveData");
    return false;
}


// The pointer leads into the given object, so edits through it change the parsed tree. Null stands
// for a non-object, a missing member or a member that is not an array, which lets nested loops
// skip such a level instead of throwing.
Engine::Json* MutableArrayOf(Engine::Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

} // namespace

Engine::Task<bool> CombinedGameSavePatch::Apply(GameState& state) {
    bool changed = false;
    for (const auto& patch : _patches) {
        if (!patch) continue;
        bool applied = false;
        bool failed = false;
        std::string failure;
        try {
            // The child works on the caller's state directly, with no copy to go back to, so
            // whatever it wrote before throwing stays.
            applied = co_await patch->Apply(state);
        } catch (const std::exception& e) {
            failed = true;
            failure = e.what();
        }
        if (failed) {
            // No stack trace is kept for C++ exceptions; the message and the patch name say where.
            P::LogError("[SavePatch] Ошибка при применении патча " + patch->Name() + ": " + failure);
            continue;
        }
        if (applied) {
            P::Log("[SavePatch] Патч " + patch->Name() + " применён успешно.");
            // One applied child is enough: results of false, an exception and true together give
            // true.
            changed = true;
        }
    }
    if (!changed) P::Log("[SavePatch] Ни один из патчей не был применён.");
    co_return changed;
}

// Follows QuestsData, SubQuestsData and the inner QuestsData down to Id. Only the innermost
// entries are renamed; Ids on the two outer levels keep their values.
Engine::Task<bool> RenameMultipleLocationQuestsPatch::Apply(GameState& state) {
    constexpr const char* KEY = "GlobalQuestsData";
    if (!state.contains(KEY)) co_return false;
    Engine::Json root = ParseRecord(state, KEY);
    bool changed = false;
    if (Engine::Json* quests = MutableArrayOf(root, "QuestsData"))
        for (Engine::Json& quest : *quests)
            if (Engine::Json* subQuests = MutableArrayOf(quest, "SubQuestsData"))
                for (Engine::Json& subQuest : *subQuests)
                    if (Engine::Json* locationQuests = MutableArrayOf(subQuest, "QuestsData"))
                        for (Engine::Json& locationQuest : *locationQuests) {
                            if (!locationQuest.is_object()) continue;
                            auto id = locationQuest.find("Id");
                            if (id == locationQuest.end() || !id->is_string()) continue;
                            // This refers to the string inside the JSON value, which the
                            // assignment below replaces, so text must not be read after it.
                            const std::string& text = id->get_ref<const std::string&>();
                            // The first matching entry wins and the loop stops there, so renames
                            // do not chain: with A to B and B to C in the list, an Id of A ends as
                            // B.
                            for (const RenameEntry& entry : _renameEntries)
                                if (entry.OldId == text) {
                                    *id = entry.NewId;
                                    changed = true;
                                    break;
                                }
                        }
    // Without a rename the record keeps its exact text, formatting included.
    if (changed) state[KEY] = root.dump();
    co_return changed;
}

Engine::Task<bool> SettingSavePatchV1::Apply(GameState& state) {
    const std::string name = Name();
    P::Log("<color=#fff50a>Apply patch: </color>" + name);
    if (!HasSettings(state, name)) co_return false;
    Engine::Json settings = ParseRecord(state, SETTINGS_KEY);
    auto found = settings.find("LanguageIndex");
    // This is also the path of a second run: once the index has been moved, LanguageSaveData is
    // not written again.
    if (found == settings.end()) {
        P::Log("Don't find LanguageIndex in settings");
        co_return false;
    }
    if (!found->is_number_integer())
        throw Engine::InvalidOperationException("LanguageIndex in SettingsSaveData is not an integer.");
    // The index is copied out here because the erase below invalidates the iterator.
    const auto index = found->get<long long>();
    P::Log(fmt::format("Find LanguageIndex in settings {0}", index));
    Engine::Json language = Engine::Json::object();
    language["LanguageIndex"] = index;
    // Replaces any LanguageSaveData already present. A settings record of
    // {"LanguageIndex":2,"X":1} gives {"LanguageIndex":2} here and leaves {"X":1} behind.
    state["LanguageSaveData"] = language.dump();
    settings.erase("LanguageIndex");
    state[SETTINGS_KEY] = settings.dump();
    P::Log(fmt::format("[SavePatch] Перенос LanguageIndex = {0} завершён.", index));
    co_return true;
}

Engine::Task<bool> SettingSavePatchV2::Apply(GameState& state) {
    const std::string name = Name();
    P::Log("<color=#fff50a>Apply patch: </color>" + name);
    if (!HasSettings(state, name)) co_return false;
    Engine::Json settings = ParseRecord(state, SETTINGS_KEY);
    // A value already stored is kept, whatever its type.
    if (!settings.contains("AimModeIndex")) settings["AimModeIndex"] = 0;
    state[SETTINGS_KEY] = settings.dump();
    P::Log(fmt::format("[SavePatch] Добавление AimModeIndex = {0} завершёно.", 0));
    co_return true;
}

} // namespace Game::App::SaveSystem
