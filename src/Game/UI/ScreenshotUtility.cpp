/*
 * Renders the main camera once, on demand, into a small temporary target and copies the result
 * into a texture.
 */
#include "Game/UI/ScreenshotUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Screen.h"

using namespace Engine::Rendering;

std::shared_ptr<Texture2D> ScreenshotUtility::GetScreenshotAsTexture2D(int downscaleFactor)
{
    auto camera = Camera::Main();
    if (!camera || downscaleFactor < 1) return nullptr;
    // Whole division: 1366 with a factor of 10 gives 136, and a side shorter than the factor gives
    // 0, so null.
    const int width = Screen::Width() / downscaleFactor;
    const int height = Screen::Height() / downscaleFactor;
    if (width < 1 || height < 1) return nullptr;

    auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::RGB24, false);
    auto target = std::make_shared<RenderTexture>(width, height, 32);
    camera->SetTargetTexture(target);
    camera->Render();
    // ReadPixels is given no source, so the target must be active before it.
    RenderTexture::SetActive(target);
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    picture->Apply();
    camera->SetTargetTexture(nullptr);
    RenderTexture::SetActive(nullptr);
    return picture; // the render target goes with its last reference
}
