/*
 * Holds a submit button by weak reference, so the panel does not keep the button alive, and lets
 * callers attach and detach click handlers.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// The med-kit list panel with its submit button.
class KitsView : public Modules::BaseUI::BaseUIView {
public:
    // Null when no button was set or the button is gone, so test the result before using it.
    std::shared_ptr<Modules::BaseUI::SimpleButton> SubmitButton() const { return _submitButton.lock(); }
    void SetSubmitButton(const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) { _submitButton = button; }

    // The submit button's click.
    void SubscribeSubmitClicked(const Engine::Action<>& handler);
    void UnsubscribeSubmitClicked(const Engine::Action<>& handler);

    static void Register(Engine::TypeBuilder<KitsView> type);

private:
    std::weak_ptr<Modules::BaseUI::SimpleButton> _submitButton;
};

} // namespace Game::Meta
