#pragma once

#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Presentation {

// A 4 x 4 matrix of floats in OpenGL's column-major order: element (row, column) is
// m[column * 4 + row].
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) noexcept { return m[column * 4 + row]; }
    float At(int row, int column) const noexcept { return m[column * 4 + row]; }

    static Matrix4 Identity() noexcept { return {}; }

    // An affine matrix whose columns are the images of the axes and the origin.
    static Matrix4 FromColumns(Engine::Vector3 x, Engine::Vector3 y, Engine::Vector3 z, Engine::Vector3 origin) noexcept {
        Matrix4 r;
        const Engine::Vector3 columns[4] = {x, y, z, origin};
        for (int c = 0; c < 4; ++c) {
            r.At(0, c) = columns[c].x;
            r.At(1, c) = columns[c].y;
            r.At(2, c) = columns[c].z;
            r.At(3, c) = c == 3 ? 1.0f : 0.0f;
        }
        return r;
    }

    // World to camera space for a camera at `position` turned by `rotation`: x right, y up, z the
    // distance in front (the engine's cameras look along +z).
    static Matrix4 View(Engine::Vector3 position, Engine::Quaternion rotation) noexcept {
        const Engine::Vector3 right = rotation * Engine::Vector3::Right();
        const Engine::Vector3 up = rotation * Engine::Vector3::Up();
        const Engine::Vector3 forward = rotation * Engine::Vector3::Forward();
        Matrix4 r;
        const Engine::Vector3 rows[3] = {right, up, forward};
        for (int row = 0; row < 3; ++row) {
            r.At(row, 0) = rows[row].x;
            r.At(row, 1) = rows[row].y;
            r.At(row, 2) = rows[row].z;
            r.At(row, 3) = -Engine::Vector3::Dot(rows[row], position);
        }
        return r;
    }

    // Camera space (z forward) to clip space; depth runs -1 at the near plane to 1 at the far one.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) noexcept {
        const float f = 1.0f / std::tan(verticalFovDegrees * 0.5f * 3.14159265f / 180.0f);
        Matrix4 r;
        r.At(0, 0) = f / aspect;
        r.At(1, 1) = f;
        r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
        r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
        r.At(3, 2) = 1.0f;
        r.At(3, 3) = 0.0f;
        return r;
    }

    // Pixels (0, 0 bottom left) to clip space.
    static Matrix4 Ortho(float width, float height) noexcept {
        Matrix4 r;
        r.At(0, 0) = 2.0f / width;
        r.At(1, 1) = 2.0f / height;
        r.At(2, 2) = -1.0f;
        r.At(0, 3) = -1.0f;
        r.At(1, 3) = -1.0f;
        return r;
    }

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b) noexcept {
        Matrix4 r;
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 4; ++c) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, c);
                r.At(row, c) = sum;
            }
        return r;
    }
};

} // namespace Engine::Presentation
