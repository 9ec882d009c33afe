#pragma once

namespace Engine::UI {

// Whether a text's lines break at its rectangle's width or run on past it (new lines still break).
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

} // namespace Engine::UI
