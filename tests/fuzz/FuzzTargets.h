#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Entry points that outside data reaches, each taking one input of bytes as a player's device,
// a modder or a damaged disk could give it. The libFuzzer programs (the fuzz preset) and the
// corpus replay test call the same functions. An entry must never crash, hang or leak; a
// clean refusal (an error logged, a failed result) is a pass. Every entry leaves the engine as
// it found it.
namespace FuzzTargets {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name; // also the corpus folder: tests/fuzz/corpus/<name>
    Entry entry;
};

int DataLoader(const std::uint8_t* data, std::size_t size);
int SceneLoad(const std::uint8_t* data, std::size_t size);
int SaveBody(const std::uint8_t* data, std::size_t size);
int SaveFile(const std::uint8_t* data, std::size_t size);
int SaveRecords(const std::uint8_t* data, std::size_t size);
int DialogText(const std::uint8_t* data, std::size_t size);
int ConsoleLine(const std::uint8_t* data, std::size_t size);
int Preferences(const std::uint8_t* data, std::size_t size);
int Localization(const std::uint8_t* data, std::size_t size);
int InputAsset(const std::uint8_t* data, std::size_t size);

std::span<const Target> All();

} // namespace FuzzTargets
