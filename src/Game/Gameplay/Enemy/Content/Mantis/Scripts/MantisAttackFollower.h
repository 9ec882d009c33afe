#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

// The two ground markers of the sky attack: the follow marker trails the target while it stands in
// the "OpenArea" navigation area (a fraction of the remaining way each frame), the fix marker shows
// the spot chosen when the hang ends. Data: "followRate" (0.9), "followObject", "fixObject".
class MantisAttackFollower final : public Engine::Component {
public:
    static constexpr float DEFAULT_FOLLOW_RATE = 0.9f;

    // Detaches the follower from the Mantis (it stays where it is) and hides both markers.
    void Construct();
    void FixTarget();
    void UnfixTarget();
    void StartFollow(std::shared_ptr<Engine::Transform> target);
    void StopFollow();
    void DestroyFollower();

    bool IsFollowing() const noexcept { return _isEnable; }
    Engine::Vector3 TargetPosition() const noexcept { return _targetPosition; }
    void SetMarkers(std::weak_ptr<Engine::GameObject> followObject, std::weak_ptr<Engine::GameObject> fixObject) {
        _followObject = std::move(followObject);
        _fixObject = std::move(fixObject);
    }
    void SetFollowRate(float rate) noexcept { _followRate = rate; }

    static void Register(Engine::TypeBuilder<MantisAttackFollower> type) {
        type.Field("followRate", &MantisAttackFollower::_followRate)
            .Field("followObject", &MantisAttackFollower::_followObject)
            .Field("fixObject", &MantisAttackFollower::_fixObject);
    }

protected:
    void Update() override;

private:
    float _followRate = DEFAULT_FOLLOW_RATE;
    std::weak_ptr<Engine::GameObject> _followObject;
    std::weak_ptr<Engine::GameObject> _fixObject;
    std::weak_ptr<Engine::Transform> _target;
    Engine::Vector3 _targetPosition;
    bool _isEnable = false;
};

} // namespace Game::Gameplay
