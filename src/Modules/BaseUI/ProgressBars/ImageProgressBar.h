#pragma once

#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"

namespace Modules::BaseUI {

// Progress as the image's fill amount (held in 0..1).
class ImageProgressBar : public BaseProgressBar {
public:
    void SetProgress(float progress) override;
};

} // namespace Modules::BaseUI
