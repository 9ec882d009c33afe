/*
 * Passes a click to the analytics manager: the call registered as "Send" runs Send(), which
 * reports the IdToSend that was set in data.
 */
#include "Game/Sdks/SendAnalyticsOnClick.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Sdks/AnalyticsManager.h"

namespace Game::Sdks {

void SendAnalyticsOnClick::Send() { AnalyticsManager::SendEvent(IdToSend); }

static const Engine::TypeRegistration<SendAnalyticsOnClick> s_type{"Game::Sdks::SendAnalyticsOnClick"};
static const bool s_calls = (Engine::UI::UICalls::Add<&SendAnalyticsOnClick::Send>("Send"), true);

} // namespace Game::Sdks
