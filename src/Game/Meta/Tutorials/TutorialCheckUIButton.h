/*
 * Listens to a main button and further buttons, all treated alike, from Start until a click
 * finishes the tips or the component is destroyed. Clicks before any tip was shown are ignored and
 * the listening goes on.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// Finishes its tips when one of its buttons is clicked after one of them was shown.
class TutorialCheckUIButton : public Engine::Component {
public:
    // Call before Start, which reads the buttons once. A null button is allowed and skipped.
    void SetTargets(std::vector<std::weak_ptr<StartTutorialTip>> tips, const std::shared_ptr<Modules::BaseUI::BaseButton>& button,
                    std::vector<std::weak_ptr<Modules::BaseUI::BaseButton>> additionalButtons) {
        _tutorialTips = std::move(tips);
        _buttonToCheck = button;
        _additionalButtonsToCheck = std::move(additionalButtons);
    }

    static void Register(Engine::TypeBuilder<TutorialCheckUIButton> type);

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnClicked();
    void Unsubscribe();

    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::weak_ptr<Modules::BaseUI::BaseButton> _buttonToCheck;
    std::vector<std::weak_ptr<Modules::BaseUI::BaseButton>> _additionalButtonsToCheck;
    // The buttons actually subscribed to, so Unsubscribe does not depend on later changes to the
    // targets.
    std::vector<std::weak_ptr<Modules::BaseUI::BaseButton>> _subscribed;
};

} // namespace Game::Meta
