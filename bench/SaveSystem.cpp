#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/SaveBody.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

using namespace Modules::SaveSystem;

namespace {

// Fifteen records of JSON text, about 50 KB in all, as a camp save holds.
GameState CampSizedState() {
    GameState state;
    for (int record = 0; record < 15; ++record) {
        std::string json = "{\"Items\":[";
        for (int item = 0; json.size() < 50 * 1024 / 15 - 40; ++item)
            json += (item ? "," : "") + std::string("{\"Id\":\"item_") + std::to_string(item) + "\",\"Count\":" +
                    std::to_string(item * 7 % 100) + ",\"Name\":\"Патроны\"}";
        json += "]}";
        state["Record" + std::to_string(record) + "SaveData"] = json;
    }
    state["version"] = "3";
    return state;
}

std::size_t Size(const GameState& state) {
    std::size_t size = 0;
    for (const auto& [key, value] : state) size += key.size() + value.size();
    return size;
}

template <class T>
T Await(Engine::Task<T> task) {
    while (!task.IsDone()) Engine::MainLoopQueue::Main().Pump();
    return task.Result();
}

class NoPatches : public IPatchCatalog {
public:
    Engine::Task<Extensions::Result<std::shared_ptr<IPatch>>> LoadPatch(int) override {
        co_return Extensions::Result<std::shared_ptr<IPatch>>::Failed();
    }
    void UnloadPatch(const std::shared_ptr<IPatch>&) override {}
};

// Quiet log, a temporary data folder and the key text for the benchmarks below.
struct Setup {
    Setup() {
        Engine::Log::SetConsoleEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("corvel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::FileSystem::SetPersistentDataPath(folder.string());
        AesEncryptionUtils::SetKeyText("bench-key-text-of-32-characters!");
    }
    ~Setup() {
        Engine::FileSystem::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

Setup& Environment() {
    static Setup setup;
    return setup;
}

void SerializeBody(benchmark::State& state) {
    const GameState game = CampSizedState();
    for (auto _ : state) {
        const Engine::Bytes body = SaveBody::Write(game);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * Size(game)));
}
BENCHMARK(SerializeBody);

void ParseBody(benchmark::State& state) {
    const Engine::Bytes body = SaveBody::Write(CampSizedState());
    for (auto _ : state) {
        GameState read;
        std::string error;
        const auto status = SaveBody::Read(body, read, error);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * body.size()));
}
BENCHMARK(ParseBody);

void Encrypt(benchmark::State& state) {
    Environment();
    const Engine::Bytes body = SaveBody::Write(CampSizedState());
    for (auto _ : state) {
        const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(body);
        benchmark::DoNotOptimize(cipher.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * body.size()));
}
BENCHMARK(Encrypt);

void Decrypt(benchmark::State& state) {
    Environment();
    const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(SaveBody::Write(CampSizedState()));
    for (auto _ : state) {
        const Engine::Bytes body = AesEncryptionUtils::Decrypt(cipher);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * cipher.size()));
}
BENCHMARK(Decrypt);

// The whole save as the game runs it: version stamp, body, encryption and the indivisible
// file replace (write, sync, rename), until its completion reaches the main loop.
void SaveFile(benchmark::State& state) {
    Environment();
    PatchGameStateSaver saver(3, std::make_shared<BinaryAesGameStateSaver>("game.save"), std::make_shared<NoPatches>());
    const auto game = std::make_shared<GameState>(CampSizedState());
    for (auto _ : state) {
        const bool saved = Await(saver.SaveState(game)).Success;
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond);

// The whole load: file read, decryption, body, version check.
void LoadFile(benchmark::State& state) {
    Environment();
    PatchGameStateSaver saver(3, std::make_shared<BinaryAesGameStateSaver>("game.save"), std::make_shared<NoPatches>());
    Await(saver.SaveState(std::make_shared<GameState>(CampSizedState())));
    for (auto _ : state) {
        const bool loaded = Await(saver.LoadState()).Success;
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LoadFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
