/*
 * Gives progress bars a common image and lock, and leaves to each derived bar how a fraction is
 * drawn.
 */
#pragma once

#include <memory>

#include "Engine/UI/Image.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable view showing a fraction.
class BaseProgressBar : public LockedUIView {
public:
    virtual void SetProgress(float progress) = 0;

    // Null when no live image is wired.
    std::shared_ptr<Engine::UI::Image> ProgressImage() const;
    void SetProgressImage(const std::shared_ptr<Engine::UI::Image>& image) { _progressImage = image; }

    static void Register(Engine::TypeBuilder<BaseProgressBar> type);

private:
    // Weak: the bar does not own it.
    std::weak_ptr<Engine::UI::Image> _progressImage;
};

} // namespace Modules::BaseUI
