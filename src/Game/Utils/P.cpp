/*
 * Passes messages on to the engine log and builds the class-name prefix for the caller forms in
 * the header. Prefixed asks ClassName, which runs ShortName once per type and keeps the result.
 */
#include "Game/Utils/P.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "Engine/Core/Log.h"

namespace Game {
namespace {

std::string ShortName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result is released with free. If it fails, the
    // raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Keep the last name outside any template argument list.
    std::string name;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0) {
            // Each "::" outside angle brackets discards what was gathered so far:
            // "Game::Utils::Box<Game::Item>" becomes "Box", then "BOX".
            if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
                name.clear();
                ++i;
            } else {
                name += c;
            }
        }
    }
    // toupper is undefined for negative char values, hence the unsigned cast.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

const std::string& P::ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, ShortName(type.name())).first;
    // References to unordered_map elements survive rehashing, so the returned name stays valid as
    // more types are added.
    return it->second;
}

std::string P::Prefixed(const std::type_info& type, std::string_view message) {
    std::string text = ClassName(type);
    text += ": ";
    text += message;
    return text;
}

void P::Log(std::string_view message) { Engine::Log::Info(message); }
void P::Log(std::string_view message, const Engine::Object* context) { Engine::Log::Info(message, context); }
void P::LogWarning(std::string_view message) { Engine::Log::Warning(message); }
void P::LogWarning(std::string_view message, const Engine::Object* context) { Engine::Log::Warning(message, context); }
void P::LogError(std::string_view message) { Engine::Log::Error(message); }
void P::LogError(std::string_view message, const Engine::Object* context) { Engine::Log::Error(message, context); }

} // namespace Game
