#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/InteractiveObjects/Activators/DialogStarter.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

// Built with the starters in Dialogs.cpp.
extern template class DialogStarter<IInteractiveZone>;

// Starts its dialog when the player walks in: once (then switches itself off), or, repeating,
// with the next phrase every wait after each end while the player stays.
class StartDialogTrigger : public DialogStarter<IInteractiveZone> {
public:
    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override {}
    void RepeatDialog() override;

    static void Register(Engine::TypeBuilder<StartDialogTrigger> type);

protected:
    void OnRepeatWaitOver() override;
};
