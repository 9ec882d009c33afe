#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Meta/Notes/NoteConfig.h"

namespace Game::Meta {

// An unlocked note: new until the journal opens it.
class NoteData : public virtual Engine::Object {
public:
    using DateTime = std::chrono::sys_seconds;

    // The first second of year 1: a note whose unlock time was never stamped.
    static constexpr DateTime MinDateTime() { return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}; }

    explicit NoteData(std::shared_ptr<NoteConfig> config) : Config(std::move(config)) {}

    DateTime OpenedTime = MinDateTime();
    bool IsNew = true;
    std::shared_ptr<NoteConfig> Config;

    const std::string& Id() const { return Config->Id; }
};

} // namespace Game::Meta
