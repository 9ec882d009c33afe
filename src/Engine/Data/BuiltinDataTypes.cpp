/*
 * Describes the engine's math types and its two transform types to a TypeRegistry, so that generic
 * code can read and write them by member name. Each statement registers a type through Add, then
 * chains calls on the returned builder that tie a JSON key to a data member or to a getter and
 * setter. FieldCodec later looks a struct up by its C++ type and fails if it was not registered.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/BoundsInt.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/RangeInt.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Vector4.h"

namespace Engine {
namespace {

// The builder works on the registry's own TypeInfo, so chained calls extend the stored entry. The
// cast from void* adjusts nothing, so the pointer passed in must have come from a T* and not from
// a pointer to a base.
template <class T>
TypeBuilder<T> Add(TypeRegistry& registry, const char* name) {
    TypeInfo& info = registry.Register<T>(name);
    return TypeBuilder<T>(info, [](void* p) { return static_cast<T*>(p); });
}

} // namespace

// The engine's value types that data files hold, registered with the registry itself so that
// no static initialisation order matters for them. Each is a JSON object of its members.
void RegisterBuiltinDataTypes(TypeRegistry& registry) {
    // The strings are the keys in data files, so renaming one breaks existing data. Reading is in
    // place: {"x": 3} sets x and leaves y as it was.
    Add<Vector2>(registry, "Engine::Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    Add<Vector3>(registry, "Engine::Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    Add<Vector4>(registry, "Engine::Vector4")
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
    Add<Vector2Int>(registry, "Engine::Vector2Int").Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
    Add<Vector3Int>(registry, "Engine::Vector3Int")
        .Field("x", &Vector3Int::x)
        .Field("y", &Vector3Int::y)
        .Field("z", &Vector3Int::z);
    // The four raw components are stored, not Euler angles.
    Add<Quaternion>(registry, "Engine::Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
    Add<Color>(registry, "Engine::Color").Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    Add<Color32>(registry, "Engine::Color32")
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a);
    Add<Rect>(registry, "Engine::Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    Add<RectInt>(registry, "Engine::RectInt")
        .Field("x", &RectInt::x)
        .Field("y", &RectInt::y)
        .Field("width", &RectInt::width)
        .Field("height", &RectInt::height);
    // The two box types differ in shape: center and extents here, position and size for BoundsInt.
    Add<Bounds>(registry, "Engine::Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
    Add<BoundsInt>(registry, "Engine::BoundsInt").Field("position", &BoundsInt::position).Field("size", &BoundsInt::size);
    // Only the name and type are registered here; no member is bound.
    Add<Transform>(registry, "Engine::Transform");
    // Bound through accessors, so reading a value runs the setter instead of writing the member
    // directly.
    Add<RectTransform>(registry, "Engine::RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    Add<RangeInt>(registry, "Engine::RangeInt").Field("start", &RangeInt::start).Field("length", &RangeInt::length);
    // Stored as an object such as {"value": 5}, not as a bare number.
    Add<LayerMask>(registry, "Engine::LayerMask").Field("value", &LayerMask::value);
}

} // namespace Engine
