/*
 * Signals acceptance within the StartFlow call itself, so a listener has to subscribe before that
 * call.
 */
#include "Game/Ads/TermsAndPrivacyFlow.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Ads {

void TermsAndPrivacyFlow::StartFlow() {
    if (!e_onTermsAccepted.Empty()) e_onTermsAccepted.Invoke(true);
}

static const Engine::TypeRegistration<TermsAndPrivacyFlow> s_type{"Game::Ads::TermsAndPrivacyFlow"};

} // namespace Game::Ads
