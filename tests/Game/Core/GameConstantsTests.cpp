/*
 * Checks that the surface mask joins bit 0 and bit 8, which makes 257, while the named layer 9
 * stays out.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Layers.h"
#include "Game/Core/GameConstants.h"
#include "Support/EngineTest.h"

using Game::Core::GameConstants;

using GameConstantsTest = EngineTesting::EngineTest;

TEST_F(GameConstantsTest, SurfaceMaskHoldsExactlyDefaultAndMainWall)
{
    Engine::Layers::SetName(8, "MainWall");
    Engine::Layers::SetName(9, "Player");
    EXPECT_EQ(GameConstants::s_SurfaceMask(), (1 << 0) | (1 << 8));
    EXPECT_FALSE(GameConstants::s_IsGodMode);
}
