#pragma once

#include "Engine/UI/Image.h"
#include "Game/Tweens/PaletteColorTween.h"

// Tweens an image's colour, toward a stored colour or an entry of its palette.
class ImageColorLerp_Tween : public PaletteColorTween<Engine::UI::Image> {
public:
    static void Register(Engine::TypeBuilder<ImageColorLerp_Tween> type);
};
