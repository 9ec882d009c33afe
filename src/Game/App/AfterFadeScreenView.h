#pragma once

#include <memory>
#include <optional>

#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/WaitForSecondsRealtime.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace App {

// A screen whose contents change only while an overlay hides them: Show and Hide first bring
// up the overlay, wait for it (and `_delay`) in real time, change the contents, then fade the
// overlay out. A new Show or Hide cancels a change still waiting.
class AfterFadeScreenView : public Modules::BaseUI::BaseUIView {
public:
    void Show() override;
    void Hide() override;

    static void Register(Engine::TypeBuilder<AfterFadeScreenView> type);

protected:
    void Awake() override;

private:
    enum class Step { ShowContents, HideContents };

    void StartFade(Step step);
    Engine::Routine Fade(Step step);
    void RunStep(Step step);

    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    std::weak_ptr<Modules::BaseUI::FadeScaleUIView> _fadeScaleUI;
    float _delay = 0.5f;
    std::optional<Engine::WaitForSecondsRealtime> _stayDelay;
    std::optional<Engine::WaitForSecondsRealtime> _effectDelay;
    Engine::RoutineHandle _fadeRoutine;
};

} // namespace App
