/*
 * Maps a canvas rectangle onto the whole screen by dividing the screen size by the distance
 * between opposite corners: a 400 wide canvas on an 800 pixel screen gets scale 2.
 */
#include "Engine/Presentation/CanvasSpace.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"

namespace Engine::Presentation {

CanvasSpace CanvasSpace::Of(const Engine::GameObject& canvas, int screenWidth, int screenHeight)
{
    CanvasSpace space;
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(canvas.Transform());
    if (!rect) return space;
    const auto corners = rect->GetWorldCorners();
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    // An empty or mirrored rectangle keeps the default scale of 1, which also avoids a division by
    // zero.
    if (width <= 0.0f || height <= 0.0f) return space;
    space.origin = {corners[0].x, corners[0].y};
    space.scale = {static_cast<float>(screenWidth) / width, static_cast<float>(screenHeight) / height};
    return space;
}

} // namespace Engine::Presentation
