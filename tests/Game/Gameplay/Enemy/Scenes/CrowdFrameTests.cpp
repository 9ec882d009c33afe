#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/AIAPI.h"
#include "SpeciesScene.h"

using namespace Engine;
using Corvel::Objects::AIAPI;

namespace {

class CrowdFrameTest : public SpeciesTesting::SpeciesScene {
protected:
    // `count` Infected at random places over the floor, straight from the service.
    void SpawnCrowd(int count) {
        auto infected = Template("Templates/Enemies/Infected.json");
        ASSERT_TRUE(infected);
        for (int i = 0; i < count; ++i) {
            const Vector3 position{Random::Range(-28.0f, 28.0f), 0, Random::Range(-3.5f, 3.5f)};
            ASSERT_TRUE(service->SpawnEnemy(*infected, position, Quaternion::Identity()));
        }
    }
    // Enemies holding a target.
    int Targeted() const {
        int n = 0;
        for (const auto& enemy : service->ActiveEnemies()) n += AIAPI::GetTargetEntity(*enemy)->Value() != nullptr;
        return n;
    }
};

// Queries see the hero where the last fixed step put him, so one step first.
TEST_F(CrowdFrameTest, ACrowdFarFromTheHeroTakesNoTarget)
{
    hero->GameObject()->Transform()->SetPosition({1000, 0, 0});
    Step();
    SpawnCrowd(60);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_EQ(Targeted(), 0) << "frame " << frame;
    }
}

} // namespace
