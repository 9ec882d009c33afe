/*
 * Listens to one joystick from Start until its tips are finished or the component is destroyed. A
 * press before any tip was shown leaves the subscription in place, so a later press can still
 * count.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/JoystickView.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// Finishes its tips when the joystick is pressed after one of them was shown.
class TutorialCheckJoystickView : public Engine::Component {
public:
    // Call before Start, which subscribes once; a joystick set later is not listened to.
    void SetTargets(std::vector<std::weak_ptr<StartTutorialTip>> tips, const std::shared_ptr<Game::Gameplay::JoystickView>& joystick) {
        _tutorialTips = std::move(tips);
        _joystickToCheck = joystick;
    }

    static void Register(Engine::TypeBuilder<TutorialCheckJoystickView> type);

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnPressDown();
    void Unsubscribe();

    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::weak_ptr<Game::Gameplay::JoystickView> _joystickToCheck;
    std::weak_ptr<Game::Gameplay::JoystickView> _subscribed;
};

} // namespace Game::Meta
