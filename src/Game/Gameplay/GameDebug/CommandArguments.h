#pragma once

#include <string>
#include <string_view>

namespace Game::Gameplay::GameDebug {

// The console's number arguments, read the same whatever the machine's locale: a whole number is
// a 32-bit integer with an optional sign; a decimal uses "." and may carry an exponent. Both allow
// white space around them and nothing else.
class CommandArguments {
public:
    static bool TryParseInt(std::string_view text, int& value);
    // Finite values only: "nan" and "inf" are refused.
    static bool TryParseFloat(std::string_view text, float& value);
    // The shortest text that reads back, with "." (10 gives "10", 2.5 gives "2.5").
    static std::string FormatFloat(float value);
};

} // namespace Game::Gameplay::GameDebug
