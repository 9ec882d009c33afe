#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Sdks {

// Reports its event when a button's click calls "Send". Data: "IdToSend".
class SendAnalyticsOnClick : public Engine::Component {
public:
    std::string IdToSend;

    void Send();

    static void Register(Engine::TypeBuilder<SendAnalyticsOnClick> type) {
        type.Field("IdToSend", &SendAnalyticsOnClick::IdToSend);
    }
};

} // namespace Game::Sdks
