/*
 * Declares sample types that cover many field kinds of the data format: numbers, text, an enum,
 * lists, an optional, nested structs, shared and weak references. Except for IShape, they name
 * their fields in a static Register that takes a TypeBuilder. Settings gathers the field kinds in
 * one object, the shapes give it polymorphic references, and HookProbe shows when hooks run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

// Types registered only in the data tests (DataTestTypes.cpp).
namespace DataTest {

// Stored as its number, so C is 5 in JSON; the gap tells value from position.
enum class Mode { A = 0, B = 1, C = 5 };

struct Range {
    float min = 1.0f;
    float max = 2.0f;
    static void Register(Engine::TypeBuilder<Range> type) { type.Field("min", &Range::min).Field("max", &Range::max); }
};

// Object and IShape are virtual bases, so a cast from them down to a concrete shape has to be
// dynamic.
class IShape : public virtual Engine::Object {
public:
    virtual float Size() const = 0;
};

class Circle : public virtual IShape {
public:
    float Size() const override { return _radius; }
    void SetRadius(float r) { _radius = r; }
    static void Register(Engine::TypeBuilder<Circle> type) { type.Field("radius", &Circle::_radius); }

private:
    float _radius = 1.0f;
};

class Square : public virtual IShape {
public:
    float Size() const override { return side; }
    float side = 2.0f;
    static void Register(Engine::TypeBuilder<Square> type) { type.Field("side", &Square::side); }
};

// Takes Square's fields through its base's Register and adds its own.
class LabelledSquare : public Square {
public:
    std::string label = "none";
    static void Register(Engine::TypeBuilder<LabelledSquare> type) {
        type.Base<Square>().Field("label", &LabelledSquare::label);
    }
};

// The defaults are part of the tests: they are expected where a key is absent and appear in the
// golden text for a nested Settings.
class Settings : public virtual Engine::Object {
public:
    bool flag = true;
    int count = 7;
    std::int8_t small = 0;
    std::uint32_t big = 0;
    float speed = 2.5f;
    double precise = 0.25;
    std::string title = "untitled";
    Mode mode = Mode::B;
    std::vector<int> numbers{1, 2, 3};
    // Starts filled so that an absent key ([9]), null (no value) and [] (empty list) give three
    // different results.
    std::optional<std::vector<int>> maybeList = std::vector<int>{9};
    Range range;
    std::vector<Range> ranges;
    std::shared_ptr<IShape> shape = std::make_shared<Circle>();
    std::vector<std::shared_ptr<IShape>> shapes;
    std::shared_ptr<Settings> next;
    // Does not own its shape, so lock() gives null unless another pointer holds it.
    std::weak_ptr<IShape> watched;
    Engine::Vector3 offset{1.0f, 2.0f, 3.0f};
    Engine::Quaternion rotation;
    Engine::Bounds box;
    Engine::Color32 tint;

    int Secret() const { return _secret; }
    void SetSecret(int v) { _secret = v; }

    static void Register(Engine::TypeBuilder<Settings> type);

private:
    int _secret = 4;
};

// Writes what happens to it into a shared journal.
class HookProbe : public virtual Engine::Object {
public:
    static std::vector<std::string>& Journal();

    std::string name;
    std::shared_ptr<HookProbe> child;
    std::shared_ptr<HookProbe> peer;
    // Left out of Register, so it is no part of the JSON; OnAfterDeserialize sets it.
    bool peerSetAtAfterRead = false;

    void OnAfterDeserialize();
    void OnBeforeSerialize();
    void OnAfterLoad();

    static void Register(Engine::TypeBuilder<HookProbe> type) {
        type.Field("name", &HookProbe::name).Field("child", &HookProbe::child).Field("peer", &HookProbe::peer);
    }
};

} // namespace DataTest
