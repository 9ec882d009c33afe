#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Task.h"

namespace Game::Gameplay {

// A test of a web time service: fetches the Moscow-zone time and logs it. The host is a setting of
// the component; the path is fixed.
class t_ServerTimeManager : public Engine::Component {
public:
    static constexpr const char* TIME_API_PATH = "/api/timezone/Europe/Moscow";

    struct ServerTimeData {
        std::string utc_datetime;
    };

    std::string TimeApiUrl() const { return _timeApiHost + TIME_API_PATH; }
    void SetTimeApiHost(std::string host) { _timeApiHost = std::move(host); }

    // Both start their fetch and return; the answer is logged when it comes.
    void GetTime();
    void GetHttpTime();

    static void Register(Engine::TypeBuilder<t_ServerTimeManager> type);

private:
    static Engine::Task<> GetServerTime(std::string url);
    static Engine::Task<> GetServerHttpTime(std::string url);

    std::string _timeApiHost;
};

} // namespace Game::Gameplay
