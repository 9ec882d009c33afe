#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/App/LoadingTask.h"
#include "Support/EngineTest.h"

namespace {

class TaskData : public EngineTesting::EngineTest {};

// Every kind a pipeline file can list, with its stored fields under their data names; a kind
// reads back as written, so a name or field that a pipeline uses is registered as such.
TEST_F(TaskData, EveryTaskKindReadsAndWritesItsConfiguredFields) {
    const char* cases[] = {
        R"({"$type":"App::ActivateLoadedSceneTask","sceneName":"Camp"})",
        R"({"$type":"App::ActivateLogoAnimationTask"})",
        R"({"$type":"App::CreateNewSaveTask"})",
        R"({"$type":"App::DelayLoadingTask","secondsDelay":0.5})",
        R"({"$type":"App::InitGameSceneLoadingTask"})",
        R"({"$type":"App::InitializeServicesTask"})",
        R"({"$type":"App::LoadCampVisualTask","SceneName_Evening":"Hub_Evening_Visual","SceneName_ClearDay":"Day","SceneName_Night":"Night","LoadSceneMode":1})",
        R"({"$type":"App::LoadCurrentSceneTask"})",
        R"({"$type":"App::LoadingNextSceneTask","sceneMode":1,"activateScene":true})",
        R"({"$type":"App::LoadSaveDataTask"})",
        R"({"$type":"App::LoadSaveGameDataTask"})",
        R"({"$type":"App::LoadSceneIndexTask","SceneName":"Hospital_Roof","LoadSceneMode":0})",
        R"({"$type":"App::LoadSceneTask","name":"MainMenu"})",
        R"({"$type":"App::LoadTutorialDataTask"})",
        R"({"$type":"App::SetRegularMissionDataTask"})",
        R"({"$type":"App::WaitAdsManagerIsReadyTask","timeoutSeconds":5})",
    };
    for (const char* text : cases) {
        const Engine::Json json = Engine::Json::parse(text);
        const auto task = Engine::JsonSerializer::Read<App::LoadingTask>(json, "Configs/Task.json");
        ASSERT_TRUE(task) << text;
        EXPECT_EQ(Engine::JsonSerializer::Write(task), json) << text;
    }
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Error).empty());
}

// Nothing would ever release a next-scene load held back from activating: such a pipeline is a
// data error naming the task.
TEST_F(TaskData, APipelineWithAHeldNextSceneLoadIsRefused) {
    const Engine::Json json = Engine::Json::parse(R"({"LoadingTasks": [{"$type":"App::DelayLoadingTask"},
        {"$type":"App::LoadingNextSceneTask","activateScene":false}]})");
    EXPECT_EQ(Engine::JsonSerializer::Read<App::LoadingPipeline>(json, "Configs/Pipeline.json"), nullptr);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Data error in Configs/Pipeline.json: LoadingNextSceneTask with activateScene false never "
                                        "completes: nothing releases its scene"}));
}

} // namespace
