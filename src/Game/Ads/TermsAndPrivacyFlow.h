#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"

namespace Game::Ads {

// The consent flow; it accepts the terms at once.
class TermsAndPrivacyFlow : public Engine::Component {
public:
    Engine::Signal<bool> e_onTermsAccepted;

    // Raises e_onTermsAccepted(true) when anything is subscribed.
    void StartFlow();
};

} // namespace Game::Ads
