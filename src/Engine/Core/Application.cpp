/*
 * Keeps the opened links and the handler in one runtime service, which the static methods all
 * reach through State().
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

struct ApplicationState {
    std::vector<std::string> opened;
    Action<std::string> handler;
};

ApplicationState& State() { return *Runtime::GetService<ApplicationState>(); }

} // namespace

void Application::OpenURL(const std::string& url) {
    ApplicationState& state = State();
    // Recorded before the handler runs, so the link is already listed if the handler reads
    // OpenedURLs or throws.
    state.opened.push_back(url);
    if (state.handler) state.handler(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return State().opened; }

void Application::SetOpenURLHandler(Action<std::string> handler) { State().handler = std::move(handler); }

} // namespace Engine
