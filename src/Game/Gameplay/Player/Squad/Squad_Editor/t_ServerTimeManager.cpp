/*
 * Fetches a time reply over HTTP and logs it, either as one field picked out of the JSON or as the
 * whole body. The entry points build the address, start a coroutine and drop its task, so the log
 * is the only result.
 */
#include "Game/Gameplay/Player/Squad/Squad_Editor/t_ServerTimeManager.h"

#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/UICalls.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

void t_ServerTimeManager::GetTime() { GetServerTime(TimeApiUrl()); }

void t_ServerTimeManager::GetHttpTime() { GetServerHttpTime(TimeApiUrl()); }

// The url is taken by value because the coroutine is still running after GetTime's temporary
// string is gone; a reference would dangle. Being static, it uses no component state after the
// wait.
Engine::Task<> t_ServerTimeManager::GetServerTime(std::string url) {
    Engine::HttpResponse response = co_await Engine::HttpClient::Get(url);
    if (response.Result != Engine::HttpResultKind::Success) {
        Game::P::LogError("Ошибка получения времени: " + response.Error);
        co_return;
    }
    // A reply that is not the record, or lacks the field, reads as an empty time.
    ServerTimeData data;
    // The last argument turns parse exceptions off, so broken JSON yields a discarded value that
    // fails is_object.
    Engine::Json parsed = Engine::Json::parse(response.Body, nullptr, false);
    if (parsed.is_object())
        if (auto field = parsed.find("utc_datetime"); field != parsed.end() && field->is_string())
            data.utc_datetime = field->get<std::string>();
    Game::P::Log("Серверное время UTC: " + data.utc_datetime);
}

Engine::Task<> t_ServerTimeManager::GetServerHttpTime(std::string url) {
    Engine::HttpResponse response = co_await Engine::HttpClient::Get(url);
    if (response.Result != Engine::HttpResultKind::Success) {
        Game::P::LogError("Ошибка получения времени: " + response.Error);
        co_return;
    }
    Game::P::Log("Серверное время: " + response.Body);
}

void t_ServerTimeManager::Register(Engine::TypeBuilder<t_ServerTimeManager> type) {
    type.Field("timeApiHost", &t_ServerTimeManager::_timeApiHost);
}

namespace {
const Engine::TypeRegistration<t_ServerTimeManager> s_type{"Game::Gameplay::t_ServerTimeManager"};
// The comma operator runs both Add calls during static initialisation; the bool exists only to
// trigger them.
const bool s_calls = (Engine::UI::UICalls::Add<&t_ServerTimeManager::GetTime>("GetTime"),
                      Engine::UI::UICalls::Add<&t_ServerTimeManager::GetHttpTime>("GetHttpTime"), true);
} // namespace

} // namespace Game::Gameplay
