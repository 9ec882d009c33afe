/*
 * Builds the audio behaviour of each enemy species from JSON by its registered type name, fires
 * its events once each and compares the full list of clips played. Each clip is named after its
 * list, so the result shows both which list was used and in what order. The order of the events in
 * the test body and the expected order in each case have to change together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonSerializer.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/SpeciesAudioBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;

namespace {

// The type is the name the serializer looks up, and played holds the clips in the order the test
// fires their events. hasShot tells whether the type accepts a range attack list.
struct SpeciesCase {
    std::string name;
    std::string type;
    bool hasShot;
    std::vector<std::string> played;
};

// Googletest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const SpeciesCase& c, std::ostream* os) { *os << c.name; }

// List("hurt") gives {"AudioClips": [{"name": "hurt"}]}.
std::string List(const std::string& clip) { return R"({"AudioClips": [{"name": ")" + clip + R"("}]})"; }

class SpeciesAudioTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<SpeciesCase> {};

// The species' registered types read from data, one event of each kind, the wind-up raised and
// dropped: each plays the lists its data names, in the order of their events.
TEST_P(SpeciesAudioTest, SoundsFollowTheirEventsAndTheWindUpOnlyWhenItStarts)
{
    const SpeciesCase& c = GetParam();
    AudioScene audio;
    auto object = GameObject::Create(c.name);
    auto entity = object->AddComponent<Corvel::Entities::SceneEntity>();
    CoreAPI::AddTransform(*entity, object->Transform());
    auto dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*entity, dispatcher);
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    LifeAPI::AddDeathEvent(*entity, death);
    auto damage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
    LifeAPI::AddTakeDamageAction(*entity, damage);
    auto preparing = Var(false);
    MeleeAPI::AddIsPreparingAttack(*entity, preparing);
    // The object is left without its closing brace, so that either the shot list or a bare brace
    // can finish it.
    std::string data = R"({"$type": ")" + c.type + R"(", "deathList": )" + List("death") + R"(, "takeDamageList": )" +
                       List("hurt") + R"(, "meleeAttackList": )" + List("melee") + R"(, "aggressiveList": )" + List("aggressive") +
                       R"(, "jumpList": )" + List("jump");
    const std::string shot = R"(, "rangeAttackListConfig": )" + List("shot") + "}";
    // A species without a shot has no data for one.
    EXPECT_EQ(JsonSerializer::Read(Json::parse(data + shot), "sounds.json") != nullptr, c.hasShot);
    // The cast also gives null when the read does, so the assertion below covers an unregistered
    // type as well as a wrong one.
    auto sounds = std::dynamic_pointer_cast<Game::Gameplay::SpeciesAudioBehaviour>(
        JsonSerializer::Read(Json::parse(c.hasShot ? data + shot : data + "}"), "sounds.json"));
    ASSERT_NE(sounds, nullptr);
    entity->AddBehaviour(sounds);
    Step();
    dispatcher->ReceiveEvent("meleeAttack");
    // Sent to both species; the one without a shot list must let it pass in silence.
    dispatcher->ReceiveEvent("rangeAttackSound");
    dispatcher->ReceiveEvent("jump");
    preparing->SetValue(true);
    // The drop must be silent: "aggressive" appears just once in the expected lists.
    preparing->SetValue(false);
    // The hurt sound depends on the event alone, so null damage data has to be accepted.
    damage->Invoke(nullptr);
    death->Invoke();
    EXPECT_EQ(AudioScene::Played(), c.played);
}

// The last argument names each instance after its case, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Species, SpeciesAudioTest,
    ::testing::Values(SpeciesCase{"Imp", "Game::Gameplay::ImpAudioBehaviour", true, {"melee", "shot", "jump", "aggressive", "hurt", "death"}},
                      SpeciesCase{"Mantis", "Game::Gameplay::MantisAudioBehaviour", false, {"melee", "jump", "aggressive", "hurt", "death"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
