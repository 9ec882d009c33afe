#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Gameplay/GameDebug/ConsoleCommandAttribute.h"

namespace Game::Gameplay::GameDebug {

using CommandArgs = std::vector<std::string>;
using CommandFunction = std::function<void(const CommandArgs&)>;

// The console's commands by lower-case word, in the order the words were first registered. A
// command is declared next to its function with a static ConsoleCommand; RegisterAll takes every
// declaration in declaration order, the last one of a word winning while the word keeps its place.
class CommandRegistry {
public:
    struct Entry {
        CommandFunction Function;
        ConsoleCommandAttribute Attribute;
    };

    static void RegisterAll();
    // Runs the command of the word (looked up lower-cased); an unknown word is reported on the
    // console. A command that throws is stopped there: "[word] " + what it threw goes on the
    // console and the call gives false (what the command changed before stays changed).
    static bool Execute(std::string_view command, const CommandArgs& args);
    static const std::vector<std::pair<std::string, Entry>>& Commands();

    // A declaration: the function, or none when its parameters are not one list of texts.
    struct Declaration {
        std::string TypeName;
        std::string FunctionName;
        ConsoleCommandAttribute Attribute;
        CommandFunction Function;
    };
    static void Declare(Declaration declaration);

    // Forgets the registered words (tests; the declarations stay).
    static void Reset();

private:
    static std::vector<Declaration>& Declarations();
    static std::vector<std::pair<std::string, Entry>>& MutableCommands();
};

// Declares a console command: `static const ConsoleCommand s_fps{{"set_fps", "..."}, "GameCommands",
// "SetFps", &GameCommands::SetFps};`. A function that does not take the argument list is declared
// all the same and refused, with a warning, when the console registers.
struct ConsoleCommand {
    template <class F>
    ConsoleCommand(ConsoleCommandAttribute attribute, std::string typeName, std::string functionName, F function) {
        CommandFunction callable;
        if constexpr (std::is_invocable_v<F, const CommandArgs&>) callable = function;
        CommandRegistry::Declare({std::move(typeName), std::move(functionName), std::move(attribute), std::move(callable)});
    }
};

} // namespace Game::Gameplay::GameDebug
