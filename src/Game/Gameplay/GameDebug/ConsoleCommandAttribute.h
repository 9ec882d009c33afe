#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace Game::Gameplay::GameDebug {

// The mark of a console command: its word (kept lower-case) and what it does.
class ConsoleCommandAttribute {
public:
    ConsoleCommandAttribute(std::string command, std::string description)
        : Command(Lower(std::move(command))), Description(std::move(description)) {}

    std::string Command;
    std::string Description;

    static std::string Lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
};

} // namespace Game::Gameplay::GameDebug
