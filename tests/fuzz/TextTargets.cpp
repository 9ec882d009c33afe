// Texts: a dialog's script, a console line, the preferences file, the localisation table.
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Game/Meta/DialogSystem/AllCharactersDialogsDataConfig.h"
#include "Game/Meta/DialogSystem/CharacterDialogDataConfig.h"
#include "Game/Meta/DialogSystem/DialogManager.h"

namespace FuzzTargets {

int DialogText(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    nlohmann::json table{{"Languages", {"English"}}, {"Texts", nlohmann::json::object()}};
    table["Texts"]["Character.Roman"]["English"] = "Roman";
    // A text that is not UTF-8 cannot be in a table; the table's own check refuses it.
    table["Texts"]["Dialog.Fuzz"]["English"] = std::string(Text(data, size));
    const std::string dumped = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (Engine::Localization::Instance().LoadText(dumped, "fuzz")) {
        Game::Meta::AllCharactersDialogsDataConfig characters;
        auto roman = std::make_shared<Game::Meta::CharacterDialogDataConfig>();
        roman->Id = "Roman";
        roman->Name_LocalizationKey = "Character.Roman";
        characters.CharactersDialogsData["Roman"] = roman;
        Game::Meta::DialogData parsed;
        Game::Meta::DialogManager::TryParseDialog("Dialog.Fuzz", characters, parsed);
    }
    ResetEngine();
    return 0;
}

int ConsoleLine(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    {
        auto console = Engine::GameObject::Create("Console")->AddComponent<Game::Gameplay::GameDebug::DebugConsole>();
        console->ExecuteCommand(Text(data, size));
    }
    ResetEngine();
    return 0;
}

// The first four bytes are a float the game stores; the rest is the file a later start reads.
int Preferences(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    float value = 0.0f;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const std::string path = Engine::FileSystem::DataFilePath(Engine::Preferences::FILE_NAME);
    Engine::FileSystem::WriteAllTextAsync(path, Text(data, size));
    Engine::FileSystem::WaitForPendingOperations();
    Engine::MainLoopQueue::Main().Pump();
    Engine::Preferences::Reset();
    Engine::Preferences::GetFloat("SoundVolume", 1.0f);
    Engine::Preferences::GetInt("Level");
    Engine::Preferences::GetString("CurrentLanguage");
    Engine::Preferences::SetFloat("SoundVolume", value);
    Engine::Preferences::SetInt("Level", static_cast<int>(size));
    Engine::Preferences::Save();
    Engine::FileSystem::WaitForPendingOperations();
    Engine::MainLoopQueue::Main().Pump();
    // What was written must read back: a value stored is never lost to the next start.
    Engine::Preferences::Reset();
    if (Engine::Preferences::GetInt("Level", -1) != static_cast<int>(size)) __builtin_trap();
    ResetEngine();
    return 0;
}

// The table as the game reads it (through the data loader), then every text of the keys the
// seeds use formatted with an argument of each kind.
int Localization(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    files->Set("Localization/Localization.json", std::string(Text(data, size)));
    Engine::AssetDatabase assets(files);
    if (const auto document = assets.ReadDocument("Localization/Localization.json")) {
        Engine::Localization& table = Engine::Localization::Instance();
        if (table.LoadText(document->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), "fuzz")) {
            for (const auto& language : std::vector<std::string>(table.Languages())) {
                table.SetCurrentLanguage(language);
                for (const char* key : {"A", "B", "UI.Format"}) {
                    table.GetText(key);
                    table.Format(key, 7, 2.5f, std::string("text"), -1);
                }
            }
        }
    }
    ResetEngine();
    return 0;
}

} // namespace FuzzTargets
