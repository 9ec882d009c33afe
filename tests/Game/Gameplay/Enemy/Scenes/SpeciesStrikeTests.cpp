#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

struct StrikeCase {
    const char* name;
    std::vector<std::string> strikes; // animation events that hit
};

// Nothing stands in for the animator graph here: the species' own controllers take them from the
// trees' triggers to the clips whose events strike.
class SpeciesStrikeTest : public SpeciesTesting::SpeciesScene, public ::testing::WithParamInterface<StrikeCase> {
protected:
    void SetUp() override {
        SpeciesScene::SetUp();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        // A gun whose reload the Imp watches for.
        auto gun = std::make_shared<Corvel::Entities::Entity>("Gun");
        WeaponAPI::AddIsReloading(*gun, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
        WeaponAPI::AddWeapon(*hero->Source(), std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(gun));
        this->gun = gun;
    }

    std::shared_ptr<Corvel::Entities::Entity> gun;
};

TEST_P(SpeciesStrikeTest, ASpeciesBesideTheHeroStrikesThroughItsAnimatorAndHurtsHim)
{
    const StrikeCase& c = GetParam();
    auto species = Template(std::string("Templates/Enemies/") + c.name + ".json");
    ASSERT_TRUE(species);
    // Out of the camera's view, as a wave puts it; it finds the hero and comes to him.
    SpawnWave({{12, 0, 0}}, {species});
    Run(30); // the wave's delay
    ASSERT_EQ(service->ActiveEnemies().size(), 1u) << ::testing::PrintToString(Problems());
    const auto enemy = service->ActiveEnemies()[0];

    std::vector<std::string> events;
    const auto dispatcher = VisualAPI::GetAnimatorDispatcher(*enemy);
    const Action<std::string_view> record([&events](std::string_view name) { events.emplace_back(name); });
    dispatcher->SubscribeOnAllEvent(record);
    const auto struck = [&] {
        return std::any_of(events.begin(), events.end(),
                           [&](const std::string& e) { return std::find(c.strikes.begin(), c.strikes.end(), e) != c.strikes.end(); });
    };
    // The hit points at the start of the frame of the first strike: a hit since then is the strike's.
    float atStrike = -1.0f;
    for (int i = 0; i < 750 && !(atStrike > HeroHitPoints()); ++i) {
        const float before = HeroHitPoints();
        Run(1);
        if (atStrike < 0.0f && struck()) atStrike = before;
    }
    dispatcher->UnSubscribeOnAllEvent(record);
    EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), hero);
    EXPECT_TRUE(struck()) << ::testing::PrintToString(events);
    EXPECT_LT(HeroHitPoints(), atStrike);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Species, SpeciesStrikeTest,
                         ::testing::Values(StrikeCase{"Infected", {"attack"}}, StrikeCase{"Barfer", {"rangeAttack"}},
                                           StrikeCase{"Thug", {"meleeAttack", "rangeAttack"}},
                                           StrikeCase{"Imp", {"rangeAttack", "meleeAttack"}},
                                           StrikeCase{"Mantis", {"meleeAttack", "mantisJumpAttack"}}),
                         [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

} // namespace
