/*
 * Pins down how JsonSerializer turns JSON into objects and back, using the types from
 * DataTestTypes.h. Reading tests parse literal text, read it under a made-up file name and check
 * the objects or the exact error in the captured log. Writing tests compare text, either with
 * golden strings or by reading it back and writing again. The fixture attaches a fresh log capture
 * and empties the shared hook journal before a test, so what a test finds there is its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DataTestTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/JsonSerializer.h"

using namespace DataTest;
using Engine::Json;
using Engine::JsonSerializer;

namespace {

// Expected output of the last test, character for character. Keys follow the order in
// Settings::Register, and fields still at their default are written too, as in "count":7. Ids go
// just to objects met more than once: the first circle is "1" and the labelled square, met again
// inside next, is "2", while the default circle in next has none. A change to a field, a default
// or the order in Settings must be repeated here.
const char* const GOLDEN_OBJECT =
    R"({"$type":"DataTest::Settings","flag":true,"count":7,"small":-128,"big":4000000000,"speed":0.1,)"
    R"("precise":1e-300,"title":"q\"b\\s/\n\t\u0001 Тест €","mode":1,"numbers":[],"maybeList":null,)"
    R"("range":{"min":1.0,"max":2.0},"ranges":[{"min":0.5,"max":-3.25e-08},{"min":"Infinity","max":16777216.0}],)"
    R"("shape":{"$type":"DataTest::Circle","$id":"1","radius":3.4028235e+38},"shapes":[{"$ref":"1"},)"
    R"(null,{"$type":"DataTest::LabelledSquare","$id":"2","side":2.0,"label":""}],"next":{"$type":"DataTest::Settings",)"
    R"("flag":true,"count":7,"small":0,"big":0,"speed":"NaN","precise":"-Infinity","title":"untitled",)"
    R"("mode":1,"numbers":[1,2,3],"maybeList":[9],"range":{"min":1.0,"max":2.0},"ranges":[],"shape":{"$type":"DataTest::Circle",)"
    R"("radius":1.0},"shapes":[{"$ref":"2"}],"next":null,"watched":null,"offset":{"x":1.0,"y":2.0,)"
    R"("z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"box":{"center":{"x":0.0,"y":0.0,"z":0.0},)"
    R"("extents":{"x":0.0,"y":0.0,"z":0.0}},"tint":{"r":0,"g":0,"b":0,"a":0},"_secret":4},"watched":{"$ref":"1"},)"
    R"("offset":{"x":-0.0,"y":10000000000.0,"z":123.456},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},)"
    R"("box":{"center":{"x":0.0,"y":0.0,"z":0.0},"extents":{"x":0.0,"y":0.0,"z":0.0}},"tint":{"r":0,)"
    R"("g":0,"b":0,"a":0},"_secret":4})";
// The ranges list of the object above, written on its own.
const char* const GOLDEN_VALUE = R"([{"min":0.5,"max":-3.25e-08},{"min":"Infinity","max":16777216.0}])";
// A default Range at an indent of two; whole floats keep a decimal point, as in 1.0.
const char* const GOLDEN_INDENTED = "{\n  \"min\": 1.0,\n  \"max\": 2.0\n}";

class JsonSerializerTest : public ::testing::Test {
protected:
    // The journal is static and outlives a test, so entries of an earlier one have to go.
    void SetUp() override {
        _log = std::make_shared<Engine::LogCapture>();
        Engine::Log::AddSink(_log);
        HookProbe::Journal().clear();
    }
    // Takes the sink off again, or the log would go on feeding this capture during later tests.
    void TearDown() override { Engine::Log::RemoveSink(_log); }

    // The file name is a label that turns up in error messages; the data itself comes from text.
    std::shared_ptr<Settings> ReadSettings(const std::string& text) {
        return JsonSerializer::Read<Settings>(Json::parse(text), "assets/Test.json");
    }

    std::shared_ptr<Engine::LogCapture> _log;
};

// Keys are left out on purpose at three depths: whole fields (title, maybeList), members of a
// struct (range.min, offset.x) and all members of a list element. What is absent keeps the value
// from the C++ initialisers, and this logs nothing.
TEST_F(JsonSerializerTest, ReadsEveryFieldKindAndKeepsCodeDefaultsForAbsentFields) {
    auto s = ReadSettings(R"({
        "$type": "DataTest::Settings",
        "flag": false, "count": -12, "small": -128, "big": 4000000000, "speed": 0.1, "precise": 1e-300,
        "mode": 5, "numbers": [4, 5], "range": {"max": 9},
        "ranges": [{"min": 3}, {}],
        "shape": {"$type": "DataTest::LabelledSquare", "side": 4, "label": "L"},
        "_secret": 42,
        "offset": {"y": 5}, "rotation": {"w": 1}, "box": {"extents": {"x": 0.5}}, "tint": {"r": 255, "a": 7}
    })");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->flag);
    EXPECT_EQ(s->count, -12);
    EXPECT_EQ(s->small, -128);
    // Above the largest signed 32-bit value, 2147483647, so a detour through int would spoil it.
    EXPECT_EQ(s->big, 4000000000u);
    // JSON holds the decimal 0.1; the field must be the float nearest to it, hence the comparison
    // with 0.1f and not 0.1.
    EXPECT_EQ(s->speed, 0.1f);
    EXPECT_EQ(s->precise, 1e-300);
    // 5 is the enumerator's value; its position would be 2.
    EXPECT_EQ(s->mode, Mode::C);
    EXPECT_EQ(s->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(s->range.min, 1.0f); // absent member of a struct: code default
    EXPECT_EQ(s->range.max, 9.0f);
    ASSERT_EQ(s->ranges.size(), 2u);
    EXPECT_EQ(s->ranges[0].min, 3.0f);
    // The element {} still adds a Range, with max at its default of 2.
    EXPECT_EQ(s->ranges[1].max, 2.0f);
    auto square = std::dynamic_pointer_cast<LabelledSquare>(s->shape);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->side, 4.0f);
    EXPECT_EQ(square->label, "L");
    // A private field is filled like the others, since Register is a member and may take its
    // pointer.
    EXPECT_EQ(s->Secret(), 42);
    EXPECT_EQ(s->offset.x, 1.0f);
    EXPECT_EQ(s->offset.y, 5.0f);
    EXPECT_EQ(s->offset.z, 3.0f);
    EXPECT_EQ(s->rotation.w, 1.0f);
    EXPECT_EQ(s->box.extents.x, 0.5f);
    EXPECT_EQ(s->tint.r, 255);
    EXPECT_EQ(s->tint.a, 7);
    EXPECT_EQ(s->title, "untitled");
    EXPECT_EQ(s->maybeList, (std::vector<int>{9}));
    EXPECT_TRUE(_log->Entries().empty());
}

// The three texts give maybeList in different ways. No key keeps the default [9], null clears the
// optional, and [] leaves an optional that holds an empty list. The shape pointer follows the
// first two rules: its default Circle stays, or it becomes null.
TEST_F(JsonSerializerTest, AbsentNullAndEmptyStayDistinct) {
    auto absent = ReadSettings(R"({"$type": "DataTest::Settings"})");
    auto null = ReadSettings(R"({"$type": "DataTest::Settings", "maybeList": null, "shape": null})");
    auto empty = ReadSettings(R"({"$type": "DataTest::Settings", "maybeList": [], "numbers": []})");
    ASSERT_TRUE(absent && null && empty);
    EXPECT_EQ(absent->maybeList, (std::vector<int>{9}));
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(absent->shape));
    EXPECT_EQ(absent->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(null->maybeList.has_value());
    EXPECT_EQ(null->shape, nullptr);
    ASSERT_TRUE(empty->maybeList.has_value());
    EXPECT_TRUE(empty->maybeList->empty());
    EXPECT_TRUE(empty->numbers.empty());
}

// The id "c" is declared in shapes, but shape refers to it earlier in the text, so that reference
// cannot be settled when it is first met. The other uses come later, one of them inside the nested
// next, which shows that ids hold for the whole document and not per object.
TEST_F(JsonSerializerTest, IdsAndRefsShareOneObjectForwardAndBackward) {
    auto s = ReadSettings(R"({
        "$type": "DataTest::Settings",
        "shape": {"$ref": "c"},
        "shapes": [{"$type": "DataTest::Circle", "$id": "c", "radius": 3}, {"$ref": "c"}, null],
        "watched": {"$ref": "c"},
        "next": {"$type": "DataTest::Settings", "shape": {"$ref": "c"}}
    })");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->shapes.size(), 3u);
    EXPECT_EQ(s->shapes[0]->Size(), 3.0f);
    EXPECT_EQ(s->shape, s->shapes[0]);
    EXPECT_EQ(s->shapes[1], s->shapes[0]);
    EXPECT_EQ(s->shapes[2], nullptr);
    EXPECT_EQ(s->next->shape, s->shapes[0]);
    // The weak pointer can be locked because shape and shapes keep the circle alive.
    EXPECT_EQ(s->watched.lock(), s->shapes[0]);
}

// One refused text and the complete message it must log.
struct BadCase {
    const char* json;
    const char* message;
};

TEST_F(JsonSerializerTest, BadDataIsRefusedWithOneErrorNamingFileAndPath) {
    // Messages name the place by path: fields joined with dots, list elements by index from 0, as
    // in shapes[1] or ranges[0].min. For trouble with the top object itself, such as its type or
    // an unknown field, the "at" part is left out. An unknown field is reported at the object that
    // holds it, a bad value at the field itself (tint.g).
    const BadCase cases[] = {
        {R"({"$type": "DataTest::Settings", "shapes": [null, {"$type": "Foo"}]})",
         "Data error in assets/Test.json at shapes[1]: unknown type 'Foo'"},
        {R"({"$type": "Nope"})", "Data error in assets/Test.json: unknown type 'Nope'"},
        {R"({"$type": "DataTest::Settings", "next": {"$type": "DataTest::Settings", "shape": {"$ref": "x"}}})",
         "Data error in assets/Test.json at next.shape: unresolved reference 'x'"},
        {R"({"$type": "DataTest::Settings", "count": "7"})", "Data error in assets/Test.json at count: expected an integer"},
        {R"({"$type": "DataTest::Settings", "count": 1.5})", "Data error in assets/Test.json at count: expected an integer"},
        {R"({"$type": "DataTest::Settings", "small": 200})", "Data error in assets/Test.json at small: 200 is out of range"},
        {R"({"$type": "DataTest::Settings", "big": -1})", "Data error in assets/Test.json at big: -1 is out of range"},
        {R"({"$type": "DataTest::Settings", "tint": {"g": 256}})", "Data error in assets/Test.json at tint.g: 256 is out of range"},
        {R"({"$type": "DataTest::Settings", "offset": [1, 2, 3]})",
         "Data error in assets/Test.json at offset: expected an object of type 'Engine::Vector3'"},
        {R"({"$type": "DataTest::Settings", "flag": null})", "Data error in assets/Test.json at flag: expected true or false"},
        {R"({"$type": "DataTest::Settings", "numbers": null})", "Data error in assets/Test.json at numbers: expected a list"},
        {R"({"$type": "DataTest::Settings", "ranges": [{"min": "a"}]})",
         "Data error in assets/Test.json at ranges[0].min: expected a number"},
        {R"({"$type": "DataTest::Settings", "colour": 1})",
         "Data error in assets/Test.json: unknown field 'colour' of type 'DataTest::Settings'"},
        {R"({"$type": "DataTest::Settings", "shape": {"radius": 1}})", "Data error in assets/Test.json at shape: missing '$type'"},
        {R"({"$type": "DataTest::Settings", "shape": {"$type": "DataTest::IShape"}})",
         "Data error in assets/Test.json at shape: type 'DataTest::IShape' cannot be created"},
        {R"({"$type": "DataTest::Settings", "shape": {"$type": "DataTest::Settings"}})",
         "Data error in assets/Test.json at shape: type 'DataTest::Settings' is not a 'DataTest::IShape'"},
        {R"({"$type": "DataTest::Settings", "shape": {"$ref": "s"}, "next": {"$type": "DataTest::Settings", "$id": "s"}})",
         "Data error in assets/Test.json at shape: reference 's' is a 'DataTest::Settings', not a 'DataTest::IShape'"},
        {R"({"$type": "DataTest::Settings", "shapes": [{"$type": "DataTest::Circle", "$id": "a"}, {"$type": "DataTest::Circle", "$id": "a"}]})",
         "Data error in assets/Test.json at shapes[1]: duplicate $id 'a'"},
        {R"({"$type": "DataTest::Settings", "shape": {"$ref": "a", "radius": 2}})",
         "Data error in assets/Test.json at shape: a reference is {\"$ref\": \"<id>\"}"},
        {R"({"$type": "DataTest::Settings", "shape": {"$asset": "Shapes/C.json"}})",
         "Data error in assets/Test.json at shape: asset 'Shapes/C.json' cannot be loaded here: no asset database"},
        {R"([1, 2])", "Data error in assets/Test.json: expected an object, a reference or null"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        // Emptied per case, because the comparison below wants exactly one message: a second error
        // for the same text fails it too.
        _log->Clear();
        EXPECT_EQ(ReadSettings(c.json), nullptr);
        EXPECT_EQ(_log->Messages(), std::vector<std::string>{c.message});
    }
}

// In the refused text min is valid and comes before the bad max, so storing members one by one
// would leave 1 in min. Both must still be 5 and 6. The accepted text then shows that an absent
// member keeps the value the caller had, 5, and not the type's default of 1.
TEST_F(JsonSerializerTest, ReadValueLeavesTheValueUnchangedWhenRefused) {
    Range range{5.0f, 6.0f};
    EXPECT_FALSE(JsonSerializer::ReadValue(range, Json::parse(R"({"min": 1, "max": "x"})"), "assets/R.json"));
    EXPECT_EQ(range.min, 5.0f);
    EXPECT_EQ(range.max, 6.0f);
    EXPECT_TRUE(JsonSerializer::ReadValue(range, Json::parse(R"({"max": 8})"), "assets/R.json"));
    EXPECT_EQ(range.min, 5.0f);
    EXPECT_EQ(range.max, 8.0f);
}

// Moves fields away from their defaults before writing, so one that got lost on the way would come
// back as its default and be noticed.
TEST_F(JsonSerializerTest, WriteThenReadGivesTheSameObjectGraph) {
    auto s = std::make_shared<Settings>();
    s->flag = false;
    s->count = -3;
    s->speed = 0.1f;
    s->precise = 1.0 / 3.0;
    s->title = "Тест";
    s->mode = Mode::C;
    s->maybeList.reset();
    s->ranges = {Range{0.5f, 0.75f}};
    auto circle = std::make_shared<Circle>();
    circle->SetRadius(7.0f);
    s->shape = circle;
    // The circle is reached through shape, this list and watched. The null must keep its place, so
    // that the square stays at index 2.
    s->shapes = {circle, nullptr, std::make_shared<Square>()};
    s->watched = circle;
    s->SetSecret(-1);
    s->next = std::make_shared<Settings>();
    // JSON numbers have no NaN, so it travels as the text "NaN".
    s->next->speed = std::numeric_limits<float>::quiet_NaN();
    s->next->shape = std::make_shared<Square>();

    const Json written = JsonSerializer::Write(s);
    // Shortest text for floats; a shared object gets "$id" where first met and "$ref" after.
    EXPECT_EQ(written["speed"].dump(), "0.1");
    // shape is registered before shapes, so the circle is met here first and carries the id.
    EXPECT_EQ(written["shape"].dump(), R"({"$type":"DataTest::Circle","$id":"1","radius":7.0})");
    EXPECT_EQ(written["shapes"][0].dump(), R"({"$ref":"1"})");
    EXPECT_EQ(written["next"]["speed"], "NaN");

    auto back = JsonSerializer::Read<Settings>(written, "assets/RoundTrip.json");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->flag, false);
    EXPECT_EQ(back->count, -3);
    EXPECT_EQ(back->speed, 0.1f);
    EXPECT_EQ(back->precise, 1.0 / 3.0);
    EXPECT_EQ(back->title, "Тест");
    EXPECT_EQ(back->mode, Mode::C);
    EXPECT_FALSE(back->maybeList.has_value());
    ASSERT_EQ(back->ranges.size(), 1u);
    EXPECT_EQ(back->ranges[0].max, 0.75f);
    EXPECT_EQ(back->shape->Size(), 7.0f);
    EXPECT_EQ(back->shapes[0], back->shape);
    EXPECT_EQ(back->shapes[1], nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Square>(back->shapes[2]));
    EXPECT_EQ(back->watched.lock(), back->shape);
    EXPECT_EQ(back->Secret(), -1);
    EXPECT_TRUE(std::isnan(back->next->speed));
    // Compares the whole graph at once, including fields not checked above. This works despite the
    // NaN because it is a string in the JSON; as a number it would not equal itself.
    EXPECT_EQ(JsonSerializer::Write(back), written);
}

TEST_F(JsonSerializerTest, HooksRunAfterTheWholeFileIsResolvedInOrder) {
    // The chain is root, inner, leaf, and root's peer points at the leaf by an id declared later
    // in the text.
    auto root = JsonSerializer::Read<HookProbe>(Json::parse(R"({
        "$type": "DataTest::HookProbe", "name": "root", "peer": {"$ref": "late"},
        "child": {"$type": "DataTest::HookProbe", "name": "inner",
                  "child": {"$type": "DataTest::HookProbe", "$id": "late", "name": "leaf"}}
    })"), "assets/Hooks.json");
    ASSERT_TRUE(root);
    // Inner objects first; after-load only once every after-read has run.
    EXPECT_EQ(HookProbe::Journal(), (std::vector<std::string>{"read leaf", "read inner", "read root", "load leaf",
                                                               "load inner", "load root"}));
    EXPECT_TRUE(root->peerSetAtAfterRead); // a forward reference is set before after-read

    HookProbe::Journal().clear();
    // child is registered before peer, so the leaf is met through inner first, and peer then finds
    // it already written.
    JsonSerializer::Write(root);
    // Before-write once per object, outer first, even for the object reached twice.
    EXPECT_EQ(HookProbe::Journal(), (std::vector<std::string>{"write root", "write inner", "write leaf"}));

    HookProbe::Journal().clear();
    // The broken reference sits in the inner object, yet the outer one must get no hook either.
    EXPECT_EQ(JsonSerializer::Read<HookProbe>(Json::parse(R"({"$type": "DataTest::HookProbe", "name": "a",
        "child": {"$type": "DataTest::HookProbe", "name": "b", "peer": {"$ref": "missing"}}})"), "assets/Hooks.json"),
              nullptr);
    EXPECT_TRUE(HookProbe::Journal().empty()); // a refused read runs no hook
}

// The exact text written: key order, nesting, escapes, number forms, "$id"/"$ref".
TEST_F(JsonSerializerTest, WritesTheSameTextForEveryFieldKind) {
    // Values sit at the edges of their types and of the text format: lowest 8-bit number, a tiny
    // double, empty list, empty text.
    auto s = std::make_shared<Settings>();
    s->small = -128;
    s->big = 4000000000u;
    s->speed = 0.1f;
    s->precise = 1e-300;
    // The quote, the backslash and the control characters come out escaped, while the slash and
    // the non-ASCII letters are written as they are.
    s->title = "q\"b\\s/\n\t\x01 Тест \u20ac";
    s->numbers = {};
    s->maybeList.reset();
    // Infinity goes out as text, like NaN. 16777216 is 2 to the power 24 and is written as
    // 16777216.0, not in exponent form.
    s->ranges = {Range{0.5f, -3.25e-8f}, Range{std::numeric_limits<float>::infinity(), 16777216.0f}};
    auto circle = std::make_shared<Circle>();
    // Must come out as 3.4028235e+38, the shortest digits for a float; going through double would
    // give a longer number.
    circle->SetRadius(std::numeric_limits<float>::max());
    s->shape = circle;
    auto labelled = std::make_shared<LabelledSquare>();
    labelled->label = "";
    s->shapes = {circle, nullptr, labelled};
    s->watched = circle;
    s->next = std::make_shared<Settings>();
    s->next->speed = std::numeric_limits<float>::quiet_NaN();
    s->next->precise = -std::numeric_limits<double>::infinity();
    // Meeting the square a second time, in a nested object, is what earns it the id "2".
    s->next->shapes = {labelled};
    // The sign of negative zero must survive: x is written as -0.0.
    s->offset = {-0.0f, 1e10f, 123.456f};

    EXPECT_EQ(JsonSerializer::Write(s).dump(), GOLDEN_OBJECT);
    // A plain value has no "$type" around it or in its elements, unlike an object written with
    // Write.
    EXPECT_EQ(JsonSerializer::WriteValue(s->ranges).dump(), GOLDEN_VALUE);
    EXPECT_EQ(JsonSerializer::WriteValue(Range{}).dump(2), GOLDEN_INDENTED);
}

} // namespace
