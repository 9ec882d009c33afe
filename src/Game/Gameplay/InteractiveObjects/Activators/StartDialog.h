#pragma once

#include "Engine/Core/Component.h"
#include "Game/Gameplay/InteractiveObjects/Activators/DialogStarter.h"

// Built with the starters in Dialogs.cpp.
extern template class DialogStarter<Engine::Component>;

// Starts its dialog when called: once, or, repeating, again after a wait with the next phrase.
class StartDialog : public DialogStarter<Engine::Component> {
public:
    void ActivateDialog();
    void RepeatDialog() override;

protected:
    void Start() override;

private:
    // Set when the running dialog's phrase has been advanced already: the end of that dialog
    // does not advance it a second time.
    bool _phraseAdvanced = false;
};
