/*
 * Checks how SerializedDictionary turns its map into two parallel JSON lists, keyData and
 * valueData, and back. Reading pairs the lists by index and replaces the old content; writing
 * builds both lists from the current map. The same round trip is then made through a named
 * dictionary type inside an asset, which relies on the static type registrations made before the
 * tests run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Support/EngineTest.h"

namespace {

using Game::Utils::SerializedDictionary;
using Words = SerializedDictionary<std::string, int>;

// The gap between 0 and 2 lets the asset test tell an enumerator's value from its position, since
// the JSON keys are the values.
enum class Part { Body = 0, Head = 2 };

// A named dictionary type, as the game declares them.
class PartScores : public SerializedDictionary<Part, float> {};

// A configuration asset holding one.
class ScoresConfig : public virtual Engine::Object {
public:
    PartScores scores;
    static void Register(Engine::TypeBuilder<ScoresConfig> type) { type.Field("scores", &ScoresConfig::scores); }
};

const Engine::TypeRegistration<Words> s_words{"Game::Utils::SerializedDictionary<std::string, int>"};
// PartScores adds no members of its own, so its registration names the dictionary as base to bring
// in the two lists.
const Engine::TypeRegistration<PartScores> s_parts{"Tests::PartScores",
                                                   [](auto type) { type.template Base<SerializedDictionary<Part, float>>(); }};
const Engine::TypeRegistration<ScoresConfig> s_config{"Tests::ScoresConfig"};

class SerializedDictionaryTest : public EngineTesting::EngineTest {};

// Uses EXPECT_TRUE because ASSERT_TRUE needs a function returning void; after a failed read the
// test goes on with whatever words holds.
Words Read(const Engine::Json& json) {
    Words words;
    EXPECT_TRUE(Engine::JsonSerializer::ReadValue(words, json, "words.json"));
    return words;
}

TEST_F(SerializedDictionaryTest, ReadRebuildsFromTheParallelLists) {
    // A repeated key takes its last value.
    EXPECT_EQ(Read({{"keyData", {"a", "b", "a"}}, {"valueData", {1, 2, 3}}}), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
    // Pairs beyond the shorter list are dropped, either way round.
    EXPECT_EQ(Read({{"keyData", {"a", "b"}}, {"valueData", {1}}}), (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(Read({{"keyData", {"a"}}, {"valueData", {1, 2}}}), (std::map<std::string, int>{{"a", 1}}));
    // An object with neither list is still a successful read and gives an empty dictionary.
    EXPECT_TRUE(Read(Engine::Json::object()).empty());

    // A read replaces what the dictionary held.
    Words words{{"old", 9}};
    ASSERT_TRUE(Engine::JsonSerializer::ReadValue(words, {{"keyData", {"new"}}, {"valueData", {1}}}, "words.json"));
    EXPECT_EQ(words, (std::map<std::string, int>{{"new", 1}}));
}

TEST_F(SerializedDictionaryTest, WriteStoresThePairsAndReadsBackTheSame) {
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(Words{}), (Engine::Json{{"keyData", Engine::Json::array()}, {"valueData", Engine::Json::array()}}));

    Words words{{"b", 2}, {"a", 1}, {"c", 3}};
    const Engine::Json json = Engine::JsonSerializer::WriteValue(words);
    // The pairs come out in key order, not in the order b, a, c in which they were given.
    EXPECT_EQ(json, (Engine::Json{{"keyData", {"a", "b", "c"}}, {"valueData", {1, 2, 3}}}));
    EXPECT_EQ(Read(json), words);

    // Lists left from an earlier read do not leak into the write.
    Words loaded = Read({{"keyData", {"a", "a", "x"}}, {"valueData", {1, 2}}});
    // The read gave just a = 2: the second a won and x had no value. Erasing a empties the map, so
    // z alone may be written.
    loaded.erase("a");
    loaded["z"] = 26;
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(loaded), (Engine::Json{{"keyData", {"z"}}, {"valueData", {26}}}));
}

TEST_F(SerializedDictionaryTest, NamedTypesInsideAssetsRebuildToo) {
    const Engine::Json json = {{"$type", "Tests::ScoresConfig"},
                               {"scores", {{"keyData", {0, 2}}, {"valueData", {1.5, 4}}}}};
    auto config = Engine::JsonSerializer::Read<ScoresConfig>(json, "scores.json");
    ASSERT_TRUE(config);
    // The key 2 comes back as Part::Head. Both 1.5 and 4 are exact as floats, so comparing without
    // a tolerance works here and in the write below.
    EXPECT_EQ(config->scores, (std::map<Part, float>{{Part::Body, 1.5f}, {Part::Head, 4.0f}}));
    EXPECT_EQ(Engine::JsonSerializer::Write(config), json);
}

} // namespace
