/*
 * Stores an int rectangle as a corner and a signed size, without reordering them. The edge methods
 * sort each pair of edges on demand, and Contains and Overlaps build on those, so they work for
 * negative sizes too.
 */
#pragma once

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"

namespace Engine {

// A 2D rectangle of ints; a negative width or height extends to the left or down.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(Vector2Int position, Vector2Int size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // With x = 5 and width = -3 the edges are 5 and 2, so XMin is 2 and XMax is 5, while Position
    // still reports 5.
    constexpr int XMin() const { return Mathf::Min(x, Mathf::Detail::WrapAdd(x, width)); }
    constexpr int YMin() const { return Mathf::Min(y, Mathf::Detail::WrapAdd(y, height)); }
    constexpr int XMax() const { return Mathf::Max(x, Mathf::Detail::WrapAdd(x, width)); }
    constexpr int YMax() const { return Mathf::Max(y, Mathf::Detail::WrapAdd(y, height)); }
    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const
    {
        // Converted before halving so odd sizes keep their half: x 0 and width 3 give 1.5.
        return {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                static_cast<float>(y) + static_cast<float>(height) / 2.0f};
    }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(Vector2Int p) const { return p.x >= XMin() && p.y >= YMin() && p.x < XMax() && p.y < YMax(); }
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const RectInt& o) const
    {
        return o.XMin() < XMax() && o.XMax() > XMin() && o.YMin() < YMax() && o.YMax() > YMin();
    }
    // Compares the stored fields, not the area covered: x 5, width -3 differs from x 2, width 3.
    constexpr bool Equals(const RectInt& o) const { return x == o.x && width == o.width && y == o.y && height == o.height; }
};

constexpr bool operator==(const RectInt& a, const RectInt& b) { return a.Equals(b); }

} // namespace Engine
