/*
 * Runs an action so that neither a missing one nor a throwing one stops the caller: the first is
 * logged as a warning, the second as an error. The caller is not told which happened.
 */
#include "Game/App/AppUseCases.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistry.h"

namespace App {

namespace {

void LogFailure(std::string_view systemName, std::string_view message, std::string_view trace) {
    std::string text = "[Safety] System '";
    text += systemName;
    text += "' failed: ";
    text += message;
    text += "\n";
    text += trace;
    Engine::Log::Error(text);
}

} // namespace

void AppUseCases::SafeExecute(const Engine::Action<>& action, std::string_view systemName) {
    if (!action) {
        Engine::Log::Warning("[Safety] Action for system '" + std::string(systemName) + "' is null");
        return;
    }
    try {
        action();
    } catch (const std::exception& exception) {
        // typeid on the reference gives the thrown type, so a std::out_of_range is not reported as
        // std::exception.
        LogFailure(systemName, exception.what(), Engine::TypeRegistry::NameOf(typeid(exception)));
    } catch (...) {
        LogFailure(systemName, "an exception of an unknown type", "(unknown)");
    }
}

} // namespace App
