/*
 * Times the steps that turn a camp save of about 50 KB into an encrypted file and back, first one
 * by one and then chained. Data goes from records to JSON texts in a GameState, from there to one
 * body of bytes, to cipher text and to the file; loading takes the same path in reverse. Inputs
 * are built before the timed loops, so only the step itself is measured. Benchmarks that encrypt
 * or touch a file must call Environment() first, because it sets the key text and the data folder
 * they share.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/JsonDocumentParser.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/SaveBody.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/SaveRecords.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventoryData.h"

using namespace Modules::SaveSystem;

namespace {

// Fifteen records of JSON text, about 50 KB in all, as a camp save holds.
GameState CampSizedState() {
    GameState state;
    for (int record = 0; record < 15; ++record) {
        std::string json = "{\"Items\":[";
        // The limit is 51200 / 15 - 40 = 3373 bytes, and an item adds about 50, the Cyrillic
        // letters taking two bytes each in UTF-8. The loop stops after the item that passes the
        // limit, so a text ends slightly above it. Counts wrap at 100: item 20 gets 140 % 100 =
        // 40.
        for (int item = 0; json.size() < 50 * 1024 / 15 - 40; ++item)
            json += (item ? "," : "") + std::string("{\"Id\":\"item_") + std::to_string(item) + "\",\"Count\":" +
                    std::to_string(item * 7 % 100) + ",\"Name\":\"Патроны\"}";
        json += "]}";
        state["Record" + std::to_string(record) + "SaveData"] = json;
    }
    // The same number that SaveFile and LoadFile give their savers. It is a bare number among the
    // JSON objects, so code that walks the state as records has to skip it.
    state["version"] = "3";
    return state;
}

// The same size as real records: fifteen storage records of about 3.4 KB, in the loaders' form.
std::vector<Game::Meta::CampStorageInventoryData> CampSizedRecords() {
    // Each added item serialises the whole record again to learn its size. That is slow, but it
    // happens only in preparation, outside the timed loops.
    std::vector<Game::Meta::CampStorageInventoryData> records(15);
    for (auto& record : records)
        for (int item = 0; SaveRecords::ToJson(record).size() < 50 * 1024 / 15 - 60; ++item)
            record.Storage.push_back({"item_" + std::to_string(item), Game::Meta::ItemRarity::Common, item * 7 % 100});
    return records;
}

// Gives the texts the keys Record0, Record1 and so on, plus the version entry that the readers
// below pass over by name.
GameState RecordState(const std::vector<Game::Meta::CampStorageInventoryData>& records) {
    GameState state;
    for (std::size_t i = 0; i < records.size(); ++i) state["Record" + std::to_string(i)] = SaveRecords::ToJson(records[i]);
    state["version"] = "3";
    return state;
}

// Counts the bytes of keys and values only, without anything the body format adds, as the base for
// the throughput figures.
std::size_t Size(const GameState& state) {
    std::size_t size = 0;
    for (const auto& [key, value] : state) size += key.size() + value.size();
    return size;
}

// Runs a task to its end on the calling thread. The completion arrives through the main loop
// queue, so waiting without pumping would never finish. It polls without sleeping, and that
// polling is part of the time measured by the file benchmarks.
template <class T>
T Await(Engine::Task<T> task) {
    while (!task.IsDone()) Engine::MainLoopQueue::Main().Pump();
    return task.Result();
}

// An empty catalogue: a request for any version fails, and since no patch is ever handed out,
// unloading has nothing to do.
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
        // The process id keeps two runs at the same time from sharing a folder, where one would
        // overwrite or delete the other's save.
        folder = std::filesystem::temp_directory_path() / ("corvel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::FileSystem::SetPersistentDataPath(folder.string());
        AesEncryptionUtils::SetKeyText("bench-key-text-of-32-characters!");
    }
    ~Setup() {
        // The file system drops the folder's path first, then the folder goes with all saves
        // written in it.
        Engine::FileSystem::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

// A function-local static is built on the first call and destroyed at program exit, so the folder
// outlives all benchmarks and later calls cost almost nothing.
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
        // A fresh state per pass, so filling it and freeing it are both part of the figure and no
        // pass finds entries left by the one before.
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
    // Throughput is counted in cipher bytes here, in plain bytes for Encrypt.
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * cipher.size()));
}
BENCHMARK(Decrypt);

// The checksum as it was before (one table lookup per byte), beside the body's own.
std::uint32_t Crc32OneByteAtATime(std::span<const std::uint8_t> data) {
    // Built once, on the first call, so that cost falls into the first timed pass. Entry i is what
    // eight shift steps make of byte i: 128 shifts down to 1 in seven steps, and the eighth finds
    // the low bit set and leaves 0xEDB88320.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    // The low byte of the running value, mixed with the input byte, picks the entry; the other
    // three bytes move down. Empty input skips the loop, and the two inversions cancel to 0.
    for (std::uint8_t b : data) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Crc32RawOneByteAtATime(benchmark::State& state) {
    const Engine::Bytes body = SaveBody::Write(CampSizedState());
    for (auto _ : state) {
        const std::uint32_t crc = Crc32OneByteAtATime(body);
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * body.size()));
}
BENCHMARK(Crc32RawOneByteAtATime);

void Crc32OfTheBody(benchmark::State& state) {
    const Engine::Bytes body = SaveBody::Write(CampSizedState());
    for (auto _ : state) {
        const std::uint32_t crc = SaveBody::Crc32(body);
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * body.size()));
}
BENCHMARK(Crc32OfTheBody);

// The records' texts parsed three ways: the library's parse into the ordered type (as before),
// the data loader's linear parse (now), and the plain type (the raw mechanism).
template <class Parse>
void ParseRecords(benchmark::State& state, Parse parse) {
    const GameState game = CampSizedState();
    for (auto _ : state)
        for (const auto& [key, json] : game) {
            // The version entry is parsed too: its text is a lone number, whose size() is 1.
            // Returning the size uses the document, and since the parser callable destroys it,
            // freeing is timed as well.
            const std::size_t size = parse(json);
            benchmark::DoNotOptimize(size);
        }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * Size(game)));
}
void ParseRecordsOrderedByTheLibrary(benchmark::State& state) {
    ParseRecords(state, [](const std::string& json) { return Engine::Json::parse(json).size(); });
}
BENCHMARK(ParseRecordsOrderedByTheLibrary)->Unit(benchmark::kMicrosecond);
void ParseRecordsOrderedLinear(benchmark::State& state) {
    ParseRecords(state, [](const std::string& json) {
        Engine::Json parsed;
        std::string error;
        Engine::JsonDocumentParser::Parse(json, parsed, error, 512);
        return parsed.size();
    });
}
BENCHMARK(ParseRecordsOrderedLinear)->Unit(benchmark::kMicrosecond);
void ParseRecordsPlainRaw(benchmark::State& state) {
    // The plain type keeps keys in sorted order, not in the order of the text.
    ParseRecords(state, [](const std::string& json) { return nlohmann::json::parse(json).size(); });
}
BENCHMARK(ParseRecordsPlainRaw)->Unit(benchmark::kMicrosecond);

// Step: the loaders' records to their JSON texts (the save's first step).
void RecordsToJson(benchmark::State& state) {
    const auto records = CampSizedRecords();
    for (auto _ : state) {
        const GameState game = RecordState(records);
        benchmark::DoNotOptimize(game.size());
    }
    // The state is built once more after the loop, only to learn its size.
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * Size(RecordState(records))));
}
BENCHMARK(RecordsToJson)->Unit(benchmark::kMicrosecond);

// Step: the JSON texts back to records (the load's last step).
void RecordsFromJson(benchmark::State& state) {
    const GameState game = RecordState(CampSizedRecords());
    for (auto _ : state) {
        std::size_t items = 0;
        // The version text is not a storage record, so it must not reach FromJson.
        for (const auto& [key, json] : game)
            if (key != "version") items += SaveRecords::FromJson<Game::Meta::CampStorageInventoryData>(json).Storage.size();
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * Size(game)));
}
BENCHMARK(RecordsFromJson)->Unit(benchmark::kMicrosecond);

// A 50 KB save's CPU before the disk: records, body, encryption. Target: at most 1 ms.
void SaveBeforeTheDisk(benchmark::State& state) {
    Environment();
    const auto records = CampSizedRecords();
    for (auto _ : state) {
        // The three steps run inside out in one expression, and their intermediate results are
        // freed within the timed pass.
        const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(SaveBody::Write(RecordState(records)));
        benchmark::DoNotOptimize(cipher.data());
    }
}
BENCHMARK(SaveBeforeTheDisk)->Unit(benchmark::kMicrosecond);

// A 50 KB load's CPU after the read: decryption, body, records. Target: at most 2 ms.
void LoadAfterTheRead(benchmark::State& state) {
    Environment();
    const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(SaveBody::Write(RecordState(CampSizedRecords())));
    for (auto _ : state) {
        GameState game;
        std::string error;
        SaveBody::Read(AesEncryptionUtils::Decrypt(cipher), game, error);
        std::size_t items = 0;
        for (const auto& [key, json] : game)
            if (key != "version") items += SaveRecords::FromJson<Game::Meta::CampStorageInventoryData>(json).Storage.size();
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(LoadAfterTheRead)->Unit(benchmark::kMicrosecond);

// The whole save as the game runs it: version stamp, body, encryption and the indivisible
// file replace (write, sync, rename), until its completion reaches the main loop.
void SaveFile(benchmark::State& state) {
    Environment();
    // The file name is relative to the data folder, so Environment() has to come before. Each pass
    // replaces the same file.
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
    // Writes the file once, untimed, so that loading works even when SaveFile was filtered out of
    // the run.
    Await(saver.SaveState(std::make_shared<GameState>(CampSizedState())));
    for (auto _ : state) {
        const bool loaded = Await(saver.LoadState()).Success;
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LoadFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
