#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A 2D rectangle: position (x, y) of its minimum corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
    // With allowInverse a negative width or height counts as the same rectangle flipped.
    constexpr bool Contains(Vector3 point, bool allowInverse) const
    {
        return allowInverse ? OrderMinMax().Contains(point) : Contains(point);
    }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const
    {
        return allowInverse ? OrderMinMax().Overlaps(other.OrderMinMax()) : Overlaps(other);
    }

    // Member-wise exact equality as a value comparer needs it: NaN equals NaN, +0 equals -0.
    bool Equals(const Rect& o) const
    {
        return Mathf::FloatEquals(x, o.x) && Mathf::FloatEquals(width, o.width) && Mathf::FloatEquals(y, o.y) &&
               Mathf::FloatEquals(height, o.height);
    }

private:
    constexpr Rect OrderMinMax() const
    {
        Rect r = *this;
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

// Exact, member by member.
constexpr bool operator==(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace Engine
