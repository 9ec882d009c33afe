#pragma once

namespace Engine::Rendering {

// Pixel layouts of textures, by the numbers data stores.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

} // namespace Engine::Rendering
