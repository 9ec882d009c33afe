/*
 * Presents tips for the whole scene through shared windows. Every show first closes the current
 * tip, then advances to the next window of its pool, so one tip replaces another. A click on a
 * window's continue button closes the tip and is passed on through OnClickToContinueButtonClicked,
 * where the waiting tip finishes itself. Windows and black screen are held weakly and may be
 * missing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Tutorials/TutorialBlackScreen.h"
#include "Game/Meta/Tutorials/TutorialTipUIView.h"

namespace Game::Meta {

// The scene's tip presenter (one per scene): one tip at a time from pools of screen and
// world-space windows used in turn, and the black screen. Screen tips pause the enemies.
class TutorialTipsController : public Engine::Component {
public:
    // The presenter created last, or null.
    static std::shared_ptr<TutorialTipsController> Instance();

    // Raised after the tip has been closed, so a listener may show the next tip at once.
    Engine::Signal<> OnClickToContinueButtonClicked;

    void ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey, const std::string& descriptionKey,
                 const std::shared_ptr<Engine::Transform>& showPoint, bool clickToContinue);
    void ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey, const std::string& descriptionKey,
                 const std::shared_ptr<Engine::Transform>& showPoint, Engine::Vector3 holePosition, Engine::Vector2 holeSize,
                 bool blockAllScreen, bool clickToContinue);
    void ShowTip_WorldSpace(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey, const std::string& descriptionKey,
                            const std::shared_ptr<Engine::Transform>& showPoint);
    void ShowBlockScreen(Engine::Vector3 position, Engine::Vector2 size, bool blockAllScreen);
    void HideTip();
    void OnClickToContinueClicked();

    // The class is written as Meta::TutorialBlackScreen here because this method has the same name
    // and hides it inside the class.
    std::shared_ptr<Meta::TutorialBlackScreen> TutorialBlackScreen() const { return _tutorialBlackScreen.lock(); }
    std::shared_ptr<TutorialTipUIView> ActiveTipUIView() const { return _activeTipUIView.lock(); }
    const std::string& CurrentTipId() const noexcept { return _currentTipId; }

    // Wiring done in code instead of the scene data.
    void SetViews(const std::shared_ptr<Meta::TutorialBlackScreen>& blackScreen, std::vector<std::weak_ptr<TutorialTipUIView>> tipViews,
                  std::vector<std::weak_ptr<TutorialTipUIView>> worldSpaceViews) {
        // Set the views before Awake, which hides them and subscribes to the continue buttons of
        // the screen windows.
        _tutorialBlackScreen = blackScreen;
        _tipViews = std::move(tipViews);
        _tipViewsWorldSpace = std::move(worldSpaceViews);
    }

    static void Register(Engine::TypeBuilder<TutorialTipsController> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Meta::TutorialBlackScreen> _tutorialBlackScreen;
    std::vector<std::weak_ptr<TutorialTipUIView>> _tipViews;
    // Index of the window used last. It moves on before each show, so with three windows the order
    // is 1, 2, 0.
    int _tipViewIndex = 0;
    std::vector<std::weak_ptr<TutorialTipUIView>> _tipViewsWorldSpace;
    int _tipViewWorldSpaceIndex = 0;
    // Null while no tip is open, and also when the chosen window is gone.
    std::weak_ptr<TutorialTipUIView> _activeTipUIView;
    std::string _currentTipId;
};

} // namespace Game::Meta
