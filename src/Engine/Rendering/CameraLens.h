/*
 * Holds a vertical field of view and two clip distances as plain values for derived components to
 * share. The setters store what they are given without range checks, and Register binds the same
 * private fields that the accessors read, so all three routes work on one state.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Rendering {

// The lens shared by cameras and camera-rig shots: vertical field of view and clip planes.
class CameraLens : public Engine::Component {
public:
    float FieldOfView() const noexcept { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) noexcept { _fieldOfView = degrees; }
    float NearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { _nearClipPlane = distance; }
    float FarClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { _farClipPlane = distance; }

    // Takes another lens's settings.
    void CopyLens(const CameraLens& other) noexcept {
        // Only the lens values are taken over; whatever a derived class adds keeps its own state.
        _fieldOfView = other._fieldOfView;
        _nearClipPlane = other._nearClipPlane;
        _farClipPlane = other._farClipPlane;
    }

    static void Register(Engine::TypeBuilder<CameraLens> type) {
        type.Field("fieldOfView", &CameraLens::_fieldOfView)
            .Field("nearClipPlane", &CameraLens::_nearClipPlane)
            .Field("farClipPlane", &CameraLens::_farClipPlane);
    }

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
};

} // namespace Engine::Rendering
