/*
 * Stores an integer box as a corner plus a size and derives the corners, centre and containment
 * test from them. Min and Max sort the two corners on each call, so a negative size is allowed and
 * Contains still works.
 */
#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"

namespace Engine {

// An axis-aligned box of ints: its minimum corner and its size.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}
    constexpr BoundsInt(int x, int y, int z, int sizeX, int sizeY, int sizeZ) : position(x, y, z), size(sizeX, sizeY, sizeZ) {}

    constexpr Vector3Int Min() const
    {
        // With position.x 5 and size.x -3 the end is 2, so Min gives 2 and Max gives 5.
        Vector3Int end = position + size;
        return Vector3Int::Min(position, end);
    }
    constexpr Vector3Int Max() const
    {
        Vector3Int end = position + size;
        return Vector3Int::Max(position, end);
    }
    constexpr Vector3 Center() const
    {
        // Halving in float keeps the half: position 1 and size 3 give 2.5.
        return {static_cast<float>(position.x) + static_cast<float>(size.x) / 2.0f,
                static_cast<float>(position.y) + static_cast<float>(size.y) / 2.0f,
                static_cast<float>(position.z) + static_cast<float>(size.z) / 2.0f};
    }
    // Minimum faces inside, maximum faces outside.
    constexpr bool Contains(Vector3Int p) const
    {
        // A zero size on one axis makes mn equal mx there, so the box contains no point.
        Vector3Int mn = Min(), mx = Max();
        return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x < mx.x && p.y < mx.y && p.z < mx.z;
    }
    // Compares the stored fields, so two boxes covering the same cells from opposite corners
    // differ.
    constexpr bool Equals(const BoundsInt& o) const { return position.Equals(o.position) && size.Equals(o.size); }
};

constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) { return a.Equals(b); }

} // namespace Engine
