#pragma once

#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI {

// A view that can be locked: a locked view ignores Show (it stays hidden) but still hides.
class LockedUIView : public BaseUIView {
public:
    bool IsLocked() const noexcept { return _isLocked; }
    void SetIsLocked(bool locked) noexcept { _isLocked = locked; }

    void Show() override;
    void Hide() override;

    // Locks, then hides.
    void Lock();
    // Only clears the lock; shows nothing.
    void Unlock();

    static void Register(Engine::TypeBuilder<LockedUIView> type);

private:
    bool _isLocked = false;
};

} // namespace Modules::BaseUI
