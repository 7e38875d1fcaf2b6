#pragma once
// The game's log messages carry rich-text markup for the engine console ("<color=yellow>...</color>",
// "<b>"). A terminal gets the colours as ANSI escapes, anything else the plain text. The markup itself
// stays in the message every sink receives.

#include <string>
#include <string_view>

namespace burrow {

// With ansi, colour tags become escapes (unknown colours keep the default); without, tags are dropped.
std::string RichTextForConsole(std::string_view message, bool ansi);

}  // namespace burrow
