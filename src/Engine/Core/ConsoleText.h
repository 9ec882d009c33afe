#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Log lines carry rich-text colour tags ("<color=#FF2400>text</color>"). On a terminal they become
// 24-bit colour escapes (nested tags restore the outer colour); elsewhere they are stripped, so a
// file or a pipe holds plain text. Text that only looks like a tag is kept as it is.
std::string ConsoleText(std::string_view message, bool colours);
// The same into out (its text replaced), reusing its capacity.
void ConsoleText(std::string_view message, bool colours, std::string& out);

// Whether the log's console stream is a terminal that shows colours (not "dumb", no NO_COLOR).
bool ConsoleShowsColours();

} // namespace Engine
