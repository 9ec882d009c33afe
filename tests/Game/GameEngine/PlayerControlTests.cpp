#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameStarters.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Support/EngineTest.h"

using namespace Engine;

class PlayerControlTest : public EngineTesting::EngineTest {};

TEST_F(PlayerControlTest, TheOpeningCutsceneRunsOnlyWhenNoCheckPointWasReached)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto holder = GameObject::Create("CheckPoints");
    auto checkPoint = holder->AddComponent<Game::Gameplay::CheckPoints::CheckPoint>();
    auto checkPoints = holder->AddComponent<Game::Gameplay::CheckPoints::CheckPointsController>();
    checkPoints->CheckPoints = {checkPoint};
    Corvel::Contexts::GameContextAPI::AddCheckPointsController(*context, checkPoints);
    auto cutscene = GameObject::Create("Intro");
    cutscene->SetActive(false);
    auto launcher = GameObject::Create("Launcher")->AddComponent<Game::Core::LaunchCutsceneController>();
    launcher->SetStartCutscene(cutscene);

    checkPoints->SetupCheckPointIndex(0);
    launcher->OnStartGame();
    EXPECT_FALSE(cutscene->ActiveSelf());
    EXPECT_TRUE(log->Messages().empty());

    checkPoints->SetupCheckPointIndex(-1);
    launcher->OnStartGame();
    EXPECT_TRUE(cutscene->ActiveSelf());
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Start cutscene: Intro"}));
}
