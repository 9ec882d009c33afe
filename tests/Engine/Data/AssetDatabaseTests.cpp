/*
 * Runs an asset database on files held in memory and captures the log, so each test can compare
 * both the loaded objects and the exact error text. Good files show that one path gives one shared
 * object, whether loaded directly or reached through a reference. Bad files must give null and one
 * message naming the file at fault. The rest covers nesting depth, key order in raw documents and
 * loading as the wrong type.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/MemoryAssetSource.h"

using namespace DataTest;

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log = std::make_shared<Engine::LogCapture>();
        // The log is shared by the whole process, so TearDown has to remove this sink again or it
        // would go on collecting in later tests.
        Engine::Log::AddSink(_log);
        _files = std::make_shared<Engine::MemoryAssetSource>();
        _files->Set("Shapes/Big.json", R"({"$type": "DataTest::Circle", "radius": 10})");
        _files->Set("Configs/A.json", R"({"$type": "DataTest::Settings", "shape": {"$asset": "Shapes/Big.json"}})");
        // The detour through ".." must resolve to the same asset as the plain path in A, or B
        // would get a second circle.
        _files->Set("Configs/B.json", R"({"$type": "DataTest::Settings", "shapes": [{"$asset": "Shapes/../Shapes/Big.json"}]})");
        _assets = std::make_unique<Engine::AssetDatabase>(_files);
    }
    void TearDown() override { Engine::Log::RemoveSink(_log); }

    std::shared_ptr<Engine::LogCapture> _log;
    // Shared with the database, so a test can add or replace files after the database was built.
    std::shared_ptr<Engine::MemoryAssetSource> _files;
    std::unique_ptr<Engine::AssetDatabase> _assets;
};

TEST_F(AssetDatabaseTest, LoadingTwiceAndReferencingShareOneObject) {
    auto a = _assets->Load<Settings>("Configs/A.json");
    auto b = _assets->Load<Settings>("Configs/B.json");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(_assets->Load<Settings>("Configs/A.json"), a);
    EXPECT_EQ(a->shape->Size(), 10.0f);
    EXPECT_EQ(b->shapes[0], a->shape);
    EXPECT_EQ(_assets->Load("Shapes/Big.json"), a->shape);
    // Written back, a referenced asset stays a reference.
    EXPECT_EQ(Engine::JsonSerializer::Write(a, _assets.get())["shape"].dump(), R"({"$asset":"Shapes/Big.json"})");
    EXPECT_TRUE(_log->Entries().empty());
}

TEST_F(AssetDatabaseTest, BadFilesAreLoggedOnceAndGiveNull) {
    _files->Set("Bad/Malformed.json", R"({"$type": "DataTest::Circle", )");
    _files->Set("Bad/Inner.json", R"({"$type": "DataTest::Circle", "radius": true})");
    _files->Set("Bad/Outer.json", R"({"$type": "DataTest::Settings", "shape": {"$asset": "Bad/Inner.json"}})");
    _files->Set("Bad/Missing.json", R"({"$type": "DataTest::Settings", "shape": {"$asset": "Shapes/None.json"}})");
    // Loading this file needs the file itself, so the loop must be noticed before it recurses
    // without end.
    _files->Set("Bad/Self.json", R"({"$type": "DataTest::Settings", "next": {"$asset": "Bad/Self.json"}})");
    _files->Set("Bad/Escape.json", R"({"$type": "DataTest::Settings", "shape": {"$asset": "../secret.json"}})");
    // Valid JSON syntax, but 1e400 is beyond the range of a double, which ends near 1.8e308.
    _files->Set("Bad/Huge.json", R"({"$type": "DataTest::Circle", "radius": 1e400})");
    _files->Set("Bad/HugeInner.json", R"({"$type": "DataTest::Settings", "shape": {"$asset": "Bad/Huge.json"}})");
    // The message names the file that holds the fault: a broken referenced file is blamed itself,
    // while a missing one is blamed on the field that refers to it. The malformed text is 30
    // characters long, so the parser fails at column 31, just past its end.
    const std::pair<const char*, const char*> cases[] = {
        {"Bad/Huge.json", "Data error in assets/Bad/Huge.json: malformed JSON (number overflow parsing '1e400')"},
        {"Bad/HugeInner.json", "Data error in assets/Bad/Huge.json: malformed JSON (number overflow parsing '1e400')"},
        {"Bad/None.json", "Data error in assets/Bad/None.json: file not found"},
        {"Bad/Malformed.json",
         "Data error in assets/Bad/Malformed.json: malformed JSON (parse error at line 1, column 31: syntax error "
         "while parsing object key - unexpected end of input; expected string literal)"},
        {"Bad/Outer.json", "Data error in assets/Bad/Inner.json at radius: expected a number"},
        {"Bad/Missing.json", "Data error in assets/Bad/Missing.json at shape: asset 'Shapes/None.json' not found"},
        {"Bad/Self.json", "Data error in assets/Bad/Self.json: the asset refers to itself through '$asset'"},
        {"Bad/Escape.json", "Data error in assets/Bad/Escape.json at shape: asset path '../secret.json' leaves the assets folder"},
        {"/etc/passwd", "Data error in assets//etc/passwd: the path leaves the assets folder"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // Clearing first makes the comparison below cover this path alone, so a second message for
        // the same fault would fail it.
        _log->Clear();
        EXPECT_EQ(_assets->Load(path), nullptr);
        EXPECT_EQ(_log->Messages(), std::vector<std::string>{message});
    }
    // A refused load is not cached: fixed data loads on the next try.
    _files->Set("Bad/Inner.json", R"({"$type": "DataTest::Circle", "radius": 3})");
    EXPECT_TRUE(_assets->Load("Bad/Outer.json"));
}

TEST_F(AssetDatabaseTest, DeeplyNestedDataIsRefused) {
    std::string chain;
    for (int i = 0; i < 300; ++i) chain += R"({"$type": "DataTest::Settings", "next": )";
    // The braces are balanced, as are the brackets below, so depth is the only reason to refuse
    // either file.
    chain += "null" + std::string(300, '}');
    _files->Set("Deep/Chain.json", chain);
    _files->Set("Deep/Arrays.json", std::string(600, '[') + std::string(600, ']'));
    EXPECT_EQ(_assets->Load("Deep/Chain.json"), nullptr);
    EXPECT_EQ(_assets->Load("Deep/Arrays.json"), nullptr);
    ASSERT_EQ(_log->Messages().size(), 2u);
    EXPECT_TRUE(_log->Messages()[0].starts_with("Data error in assets/Deep/Chain.json at next.next."));
    EXPECT_TRUE(_log->Messages()[0].ends_with(": the data is nested too deeply"));
    EXPECT_EQ(_log->Messages()[1], "Data error in assets/Deep/Arrays.json: the data is nested too deeply");
}

TEST_F(AssetDatabaseTest, DocumentsKeepFileOrderAndARepeatedKeyKeepsItsFirstPlace) {
    // Past the size where an object is indexed while it is read, and below it.
    std::string text = R"({"z": 0, "a": 1, "z": 2)";
    // Names run down from k39 to k0 while values run up from 0, so sorted keys would not pass for
    // file order.
    for (int i = 0; i < 40; ++i) text += ", \"k" + std::to_string(39 - i) + "\": " + std::to_string(i);
    text += R"(, "k5": "last", "small": {"b": 1, "a": 2, "b": 3}, "list": [1, {"x": null}]})";
    _files->Set("Docs/Order.json", text);
    const auto document = _assets->ReadDocument("Docs/Order.json");
    ASSERT_TRUE(document);
    std::vector<std::string> keys;
    for (auto it = document->begin(); it != document->end(); ++it) keys.push_back(it.key());
    // z, a, the 40 numbered keys, small and list; the repeated z and k5 add none.
    ASSERT_EQ(keys.size(), 44u);
    EXPECT_EQ(keys[0], "z");
    EXPECT_EQ(keys[1], "a");
    EXPECT_EQ(keys[2], "k39");
    EXPECT_EQ(keys[41], "k0");
    EXPECT_EQ((*document)["z"], 2);
    // The last value wins although the key stays at its first place, between k6 and k4.
    EXPECT_EQ((*document)["k5"], "last");
    EXPECT_EQ((*document)["small"].dump(), R"({"b":3,"a":2})");
    EXPECT_EQ((*document)["list"].dump(), R"([1,{"x":null}])");
    // The database's own reading must agree with the plain parser on the whole text, repeated keys
    // included.
    EXPECT_EQ(*document, Engine::Json::parse(text));

    _files->Set("Docs/Huge.json", R"({"Texts": {"a": 1e400}})");
    EXPECT_FALSE(_assets->ReadDocument("Docs/Huge.json"));
    EXPECT_EQ(_log->Messages().back(), "Data error in assets/Docs/Huge.json: malformed JSON (number overflow parsing '1e400')");
}

TEST_F(AssetDatabaseTest, LoadOfTheWrongTypeIsAnError) {
    // The file itself is sound, so the refusal comes from the requested type, and the message
    // names both types.
    EXPECT_EQ(_assets->Load<Settings>("Shapes/Big.json"), nullptr);
    EXPECT_EQ(_log->Messages(), std::vector<std::string>{"Data error in assets/Shapes/Big.json: the asset is a "
                                                         "'DataTest::Circle', not a 'DataTest::Settings'"});
}

} // namespace
