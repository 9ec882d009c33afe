// Saves: the body format, a whole file through the save chain, the records a loader reads.
#include <memory>
#include <string>

#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Game/App/GameInfoSaveData.h"
#include "Game/App/Settings/SettingsSaveData.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveData.h"
#include "Game/Meta/DialogSystem/CampDialogsSaveData.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveData.h"
#include "Game/Meta/Notes/NotesSaveData.h"
#include "Game/Meta/Tutorials/TutorialState.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/Patches/IPatchCatalog.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/SaveBody.h"
#include "Modules/SaveSystem/SaveRecords.h"

namespace FuzzTargets {
namespace {

using namespace Modules::SaveSystem;

class NoPatches : public IPatchCatalog {
public:
    Engine::Task<Extensions::Result<std::shared_ptr<IPatch>>> LoadPatch(int) override {
        co_return Extensions::Result<std::shared_ptr<IPatch>>::Failed();
    }
    void UnloadPatch(const std::shared_ptr<IPatch>&) override {}
};

template <class T>
void Finish(Engine::Task<T>& task) {
    // Bounded: a task that never ends is a hang, which the fuzzer reports as a time-out.
    for (int i = 0; i < 100000 && !task.IsDone(); ++i) {
        Engine::FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
    }
}

template <class T>
void ReadRecord(const std::string& json) {
    try {
        (void)Modules::SaveSystem::SaveRecords::FromJson<T>(json);
    } catch (const Engine::InvalidOperationException&) {
        // Refused: the loader takes its defaults.
    }
}

} // namespace

int SaveBody(const std::uint8_t* data, std::size_t size) {
    Modules::SaveSystem::GameState state;
    std::string error;
    if (Modules::SaveSystem::SaveBody::Read(std::span(data, size), state, error) == Modules::SaveSystem::SaveBody::ReadStatus::Ok) {
        // What reads must write back the same.
        GameState again;
        if (Modules::SaveSystem::SaveBody::Read(Modules::SaveSystem::SaveBody::Write(state), again, error) !=
                Modules::SaveSystem::SaveBody::ReadStatus::Ok ||
            again != state)
            __builtin_trap();
    }
    return 0;
}

// The first byte chooses what the rest is: the file's bytes as they are, or a body that is
// encrypted first (so the body and the records behind the cipher are reached too).
int SaveFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    InitOnce();
    Engine::Bytes file(data + 1, data + size);
    if (data[0] & 1) file = AesEncryptionUtils::Encrypt(file);
    const std::string path = Engine::FileSystem::DataFilePath("game.save");
    Engine::FileSystem::WriteAllBytesAsync(path, std::move(file));
    Engine::FileSystem::WaitForPendingOperations();
    Engine::MainLoopQueue::Main().Pump();
    {
        GameRepository repository(std::make_shared<PatchGameStateSaver>(
            1, std::make_shared<BinaryAesGameStateSaver>("game.save"), std::make_shared<NoPatches>()));
        auto loaded = repository.LoadState();
        Finish(loaded);
        std::string json;
        if (repository.TryGetRecord("GameInfoSaveData", json)) ReadRecord<App::GameInfoSaveData>(json);
        auto saved = repository.SaveState();
        Finish(saved);
    }
    ResetEngine();
    return 0;
}

// A record's text as a loader reads it; the camp tutorial's index is applied as its loader does.
int SaveRecords(const std::uint8_t* data, std::size_t size) {
    InitOnce();
    const std::string json(Text(data, size));
    ReadRecord<App::GameInfoSaveData>(json);
    ReadRecord<Game::Settings::SettingsSaveData>(json);
    ReadRecord<Game::Meta::NotesSaveData>(json);
    ReadRecord<Game::Meta::CampDialogsSaveData>(json);
    ReadRecord<Game::Meta::HeroUpgrades::HeroesSaveData>(json);
    try {
        const auto tutorial = Modules::SaveSystem::SaveRecords::FromJson<Game::Meta::CampTutorialSaveData>(json);
        Game::Meta::TutorialState state(-1, Game::Meta::CampTutorial::STEP_COUNT);
        state.SetupIndex(tutorial.Index);
        state.StartNextStep();
        state.FinishStep(true);
    } catch (const Engine::InvalidOperationException&) {
    }
    ResetEngine();
    return 0;
}

} // namespace FuzzTargets
