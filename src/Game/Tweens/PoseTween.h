/*
 * Supplies the pose side of an ITween run: the base class has the target chosen, the start sampled
 * and then TweenFunction called with each frame's progress. Target and start are copies, so
 * editing a stored state does not redirect a run already under way. The transform is held weakly;
 * once it is gone, writes are skipped and reads give the default pose.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Game/Tweens/ITween.h"

// The tween of a transform's local pose: position and scale move linearly, the rotation turns
// from the start's Euler angles to the target's (degrees) along the shorter arc.
template <class TransformType>
class PoseTween : public ITween {
public:
    struct Pose {
        Engine::Vector3 position;
        Engine::Vector3 rotation; // Euler degrees
        // Defaults to one, so a pose left unset means normal size instead of a scale of zero.
        Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    void SetTarget(const std::shared_ptr<TransformType>& transform) { _transform = transform; }
    // Writes both states; SetTransformToBase passes the stored lerp state back in so that only the
    // base changes.
    void SetStates(Pose lerp, Pose base) noexcept {
        SetLerp(lerp);
        _position_Base = base.position;
        _rotation_Base = base.rotation;
        _scale_Base = base.scale;
    }
    Pose LerpState() const noexcept { return {_position_Lerp, _rotation_Lerp, _scale_Lerp}; }
    Pose BaseState() const noexcept { return {_position_Base, _rotation_Base, _scale_Base}; }

    // Record the transform's current local pose (Euler angles made positive) as a state.
    void SetTransformToBase() { SetStates(LerpState(), Read()); }
    void SetTransformToLerp() { SetLerp(Read()); }
    void StartTween_Debug() { StartTween_ToLerp(); }

protected:
    void Set_ToLerpData() override { _direction = LerpState(); }
    void Set_ToBaseData() override { _direction = BaseState(); }
    void Set_CurrentData() override { _current = Read(); }
    void TweenFunction(float progress) override {
        progress = std::clamp(progress, 0.0f, 1.0f);
        auto transform = _transform.lock();
        if (!transform) return;
        // Linear from the sampled start: from x = 2 to x = 6, progress 0.25 gives 2 + 4 x 0.25 =
        // 3.
        transform->SetLocalPosition(_current.position + (_direction.position - _current.position) * progress);
        // Going from 350 to 10 degrees about one axis turns 20 degrees through 0, not 340 back.
        // Angles a full turn apart are the same rotation, so a state of 360 against 0 produces no
        // spin.
        transform->SetLocalRotation(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(_current.rotation),
                                                              Engine::Quaternion::Euler(_direction.rotation), progress));
        transform->SetLocalScale(_current.scale + (_direction.scale - _current.scale) * progress);
    }
    void ReturnToBaseData() override {
        auto transform = _transform.lock();
        if (!transform) return;
        transform->SetLocalPosition(_position_Base);
        transform->SetLocalRotation(Engine::Quaternion::Euler(_rotation_Base));
        transform->SetLocalScale(_scale_Base);
    }

    template <class Kind>
    static void RegisterFields(Engine::TypeBuilder<Kind> type) {
        type.template Base<ITween>();
        // The member pointers belong to PoseTween, not to Kind, so the fields are added through a
        // builder of this type.
        Engine::TypeBuilder<PoseTween> self(type);
        self.Field("transform", &PoseTween::_transform)
            .Field("position_Lerp", &PoseTween::_position_Lerp)
            .Field("rotation_Lerp", &PoseTween::_rotation_Lerp)
            .Field("scale_Lerp", &PoseTween::_scale_Lerp)
            .Field("position_Base", &PoseTween::_position_Base)
            .Field("rotation_Base", &PoseTween::_rotation_Base)
            .Field("scale_Base", &PoseTween::_scale_Base);
    }

    std::shared_ptr<TransformType> Target() const { return _transform.lock(); }

    // Replaces the lerp state alone, which lets a derived class retarget the tween and keep its
    // base.
    void SetLerp(Pose lerp) noexcept {
        _position_Lerp = lerp.position;
        _rotation_Lerp = lerp.rotation;
        _scale_Lerp = lerp.scale;
    }

private:
    Pose Read() const {
        auto transform = _transform.lock();
        if (!transform) return {};
        return {transform->LocalPosition(), transform->LocalEulerAngles(), transform->LocalScale()};
    }

    // Weak, so the tween does not keep its target alive; each use locks it again.
    std::weak_ptr<TransformType> _transform;
    Engine::Vector3 _position_Lerp;
    Engine::Vector3 _rotation_Lerp;
    Engine::Vector3 _scale_Lerp{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _position_Base;
    Engine::Vector3 _rotation_Base;
    Engine::Vector3 _scale_Base{1.0f, 1.0f, 1.0f};
    // Where the current run is heading: a copy of the lerp or the base state, taken at the start.
    Pose _direction;
    // The pose the run started from, fixed until the next start; interpolating from the live pose
    // would compound each step.
    Pose _current;
};
