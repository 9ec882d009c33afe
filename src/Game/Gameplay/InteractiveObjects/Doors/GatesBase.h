#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"

// What lift and roller gates share: the timed movement with its sound, the enemy alert on both
// sides, the obstacle cleared and put back part way, and the lamps. One movement at a time: a new
// open or close stops the running one first.
class GatesBase : public Engine::Component {
public:
    // How far from the camera the gates' sounds are heard.
    static constexpr float SOUND_DISTANCE = 30.0f;

    void OpenGates();
    void CloseGates();

    bool IsMoving() const noexcept { return _moving; }
    void SetTiming(float timeToOpen, float percentOfTimeToRemoveObstacle) {
        _timeToOpen = timeToOpen;
        _percentOfTimeToRemoveObstacle = percentOfTimeToRemoveObstacle;
    }
    void SetObstacle(const std::shared_ptr<Engine::GameObject>& obstacle) { _obstacleObject = obstacle; }
    void SetSounds(std::shared_ptr<Engine::Audio::AudioClip> open, std::shared_ptr<Engine::Audio::AudioClip> close) {
        _openSFX = std::move(open);
        _closeSFX = std::move(close);
    }
    void SetNotify(float radius, const std::shared_ptr<Engine::Transform>& front, const std::shared_ptr<Engine::Transform>& back) {
        _notifyRadius = radius;
        _notifyPointFront = front;
        _notifyPointBack = back;
    }
    void SetLamps(const std::shared_ptr<Engine::GameObject>& open, const std::shared_ptr<Engine::GameObject>& closed) {
        _lamps_Open = open;
        _lamps_Closed = closed;
    }

    static void Register(Engine::TypeBuilder<GatesBase> type);

protected:
    // The first step of a movement: where the parts start and end.
    virtual void BeginMove(bool open) = 0;
    // Puts the parts at the eased progress s (0..1).
    virtual void ApplyMove(float s) = 0;
    virtual void EndMove(bool) {}

private:
    Engine::Routine Move(bool open, std::shared_ptr<Engine::Audio::AudioClip> clip);
    void Notify(const std::shared_ptr<Engine::Audio::AudioClip>& clip, const std::weak_ptr<Engine::Transform>& point) const;
    static void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active);

    float _timeToOpen = 0.0f;
    float _percentOfTimeToRemoveObstacle = 0.0f;
    std::weak_ptr<Engine::GameObject> _obstacleObject;
    float _notifyRadius = 0.0f;
    std::shared_ptr<Engine::Audio::AudioClip> _openSFX;
    std::shared_ptr<Engine::Audio::AudioClip> _closeSFX;
    std::weak_ptr<Engine::Transform> _notifyPointFront;
    std::weak_ptr<Engine::Transform> _notifyPointBack;
    std::weak_ptr<Engine::GameObject> _lamps_Open;
    std::weak_ptr<Engine::GameObject> _lamps_Closed;
    Engine::RoutineHandle _routine;
    bool _moving = false;
};
