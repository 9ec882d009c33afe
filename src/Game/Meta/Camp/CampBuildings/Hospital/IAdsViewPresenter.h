#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// What a speed-up popup serves: a rewarded-ad request for the thing it speeds up.
class IAdsViewPresenter : public virtual Engine::Object {
public:
    virtual void OnViewAdsButtonClicked() = 0;
    // The popup has taken the hard currency. By default the same ad request; a presenter that
    // grants the speed-up for the payment itself overrides it.
    virtual void OnHardCurrencyPaid() { OnViewAdsButtonClicked(); }
};

} // namespace Game::Meta
