#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Core/Object.h"

namespace Game {

// The game's log: forwards to the engine log unchanged; the forms given a caller put its class
// name, upper-cased and without namespace, and ": " in front. No filtering, in every build.
class P {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const Engine::Object* context);
    template <class T>
        requires std::is_class_v<T>
    static void Log(const T* caller, std::string_view message) {
        Log(Prefixed(typeid(*caller), message));
    }

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const Engine::Object* context);
    template <class T>
        requires std::is_class_v<T>
    static void LogWarning(const T* caller, std::string_view message) {
        LogWarning(Prefixed(typeid(*caller), message));
    }

    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const Engine::Object* context);
    // Any other message object logs its text form.
    template <class M>
        requires(!std::is_convertible_v<const M&, std::string_view>)
    static void LogError(const M& message, const Engine::Object* context) {
        LogError(std::string_view(TextOf(message)), context);
    }
    template <class T>
        requires std::is_class_v<T>
    static void LogError(const T* caller, std::string_view message) {
        LogError(Prefixed(typeid(*caller), message));
    }

    // The upper-cased class name without namespace or template arguments.
    static const std::string& ClassName(const std::type_info& type);

private:
    static std::string Prefixed(const std::type_info& type, std::string_view message);

    template <class M>
    static std::string TextOf(const M& message) {
        if constexpr (std::is_base_of_v<std::exception, M>)
            return message.what();
        else if constexpr (requires { { message.ToString() } -> std::convertible_to<std::string>; })
            return message.ToString();
        else
            return fmt::format("{}", message);
    }
};

} // namespace Game
