#include <gtest/gtest.h>

#include "Engine/Core/ConsoleText.h"

namespace {

TEST(ConsoleText, ColourTagsBecomeEscapesOnATerminalAndAreStrippedElsewhere) {
    struct Case {
        const char* message;
        const char* plain;
        const char* coloured;
    };
    const Case cases[] = {
        {"GameRepository<color=#1AFFC1> LoadState</color>", "GameRepository LoadState",
         "GameRepository\x1b[38;2;26;255;193m LoadState\x1b[39m"},
        // A nested tag gives the outer colour back when it closes.
        {"<color=#FF0000>a<color=#00ff00>b</color>c</color>d", "abcd",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;255;0mb\x1b[38;2;255;0;0mc\x1b[39md"},
        // An alpha is dropped; a tag left open is closed at the end of the line.
        {"<color=#FF240080>open", "open", "\x1b[38;2;255;36;0mopen\x1b[39m"},
        // Text that only looks like a tag stays.
        {"<color=red>x</color> 1 < 2 <color=#12345>", "<color=red>x</color> 1 < 2 <color=#12345>",
         "<color=red>x</color> 1 < 2 <color=#12345>"},
        {"no tags", "no tags", "no tags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Engine::ConsoleText(c.message, false), c.plain);
        EXPECT_EQ(Engine::ConsoleText(c.message, true), c.coloured);
    }
}

} // namespace
