#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// An axis-aligned box: its centre and half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box just enough to hold the point (or the other box).
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    constexpr void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // Faces count as inside.
    constexpr bool Contains(Vector3 p) const
    {
        Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& o) const
    {
        Vector3 mn = Min(), mx = Max(), omn = o.Min(), omx = o.Max();
        return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
    }
    // The point itself when inside, else the nearest point on the surface.
    constexpr Vector3 ClosestPoint(Vector3 p) const
    {
        Vector3 mn = Min(), mx = Max();
        return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
    }
    // Squared distance to the box; 0 inside.
    constexpr float SqrDistance(Vector3 p) const
    {
        Vector3 d = p - ClosestPoint(p);
        return d.SqrMagnitude();
    }

    // Member-wise exact equality (NaN equals NaN, +0 equals -0).
    bool Equals(const Bounds& o) const { return center.Equals(o.center) && extents.Equals(o.extents); }
};

// Approximate, as the centre and extents vectors compare.
constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

} // namespace Engine
