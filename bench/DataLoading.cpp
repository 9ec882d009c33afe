#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Localization/Localization.h"

namespace {

std::string TableOf40000Keys() {
    std::string text = R"({"Languages": ["English", "Russian"], "Texts": {)";
    for (int i = 0; i < 40000; ++i)
        text += (i ? "," : "") + std::string("\"UI.Key_") + std::to_string(i) +
                R"(": {"English": "Some text of the game, number one", "Russian": "Какой-то текст игры, номер один"})";
    text += "}}";
    return text;
}

// A localisation table of 40,000 keys (about 2.9 MB) read as the game boots it: the data
// loader's document, then the table.
void LocalizationTableOf40000Keys(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    const std::string text = TableOf40000Keys();
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    files->Set("Localization/Localization.json", text);
    Engine::AssetDatabase assets(files);
    for (auto _ : state) {
        const auto document = assets.ReadDocument("Localization/Localization.json");
        Engine::Localization table;
        const bool loaded = document && table.LoadText(document->dump(), "bench");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * text.size()));
}
BENCHMARK(LocalizationTableOf40000Keys)->Unit(benchmark::kMillisecond);

// The same boot with the JSON library's own parse into the ordered type (as before).
void LocalizationTableOf40000KeysLibraryParse(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    const std::string text = TableOf40000Keys();
    for (auto _ : state) {
        const Engine::Json document = Engine::Json::parse(text);
        Engine::Localization table;
        const bool loaded = table.LoadText(document.dump(), "bench");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LocalizationTableOf40000KeysLibraryParse)->Unit(benchmark::kMillisecond)->Iterations(1);

// The teardown of a scene of 40,000 and 400,000 root objects (made outside the timing).
void SceneTeardown(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Runtime::Reset();
        for (long long i = 0; i < state.range(0); ++i) Engine::GameObject::Create("r");
        state.ResumeTiming();
        Engine::Runtime::Reset();
    }
}
BENCHMARK(SceneTeardown)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(40000)->Arg(400000);

} // namespace

BENCHMARK_MAIN();
