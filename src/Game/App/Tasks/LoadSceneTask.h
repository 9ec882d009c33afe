#pragma once

#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Loads a configured scene in single mode, waits for it and records it as the current scene.
class LoadSceneTask : public LoadingTask {
public:
    Engine::Task<Result> Do() override;

    void SetName(std::string name) { _name = std::move(name); }

    static void Register(Engine::TypeBuilder<LoadSceneTask> type);

private:
    std::string _name;
};

} // namespace App
