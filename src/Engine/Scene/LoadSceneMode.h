#pragma once

namespace Engine {

// Single replaces every loaded scene (objects kept across loads stay); Additive adds one.
enum class LoadSceneMode { Single, Additive };

} // namespace Engine
