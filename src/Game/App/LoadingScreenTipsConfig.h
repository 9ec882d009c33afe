/*
 * Plain data for the loading tips, nested three deep: a config holds tips, a tip holds one sprite
 * and a list of texts, and a text is a pair of localization keys. Each level names its own members
 * in its Register.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"

namespace App {

struct LoadingScreenTipTextData {
    // Both strings are keys, not display text: the tips controller looks the wording up when it
    // shows a tip.
    std::string TipTitle_LocalizationKey;
    std::string TipDescription_LocalizationKey;

    static void Register(Engine::TypeBuilder<LoadingScreenTipTextData> type) {
        type.Field("TipTitle_LocalizationKey", &LoadingScreenTipTextData::TipTitle_LocalizationKey)
            .Field("TipDescription_LocalizationKey", &LoadingScreenTipTextData::TipDescription_LocalizationKey);
    }
};

struct LoadingScreenTipData {
    std::shared_ptr<Engine::Sprite> TipSprite;
    // If this is empty, the controller shows nothing of the tip, its sprite included.
    std::vector<LoadingScreenTipTextData> TextData;

    static void Register(Engine::TypeBuilder<LoadingScreenTipData> type) {
        type.Field("TipSprite", &LoadingScreenTipData::TipSprite).Field("TextData", &LoadingScreenTipData::TextData);
    }
};

// The loading screen's tips: pictures, each with texts to pick from (configuration).
class LoadingScreenTipsConfig : public virtual Engine::Object {
public:
    std::vector<LoadingScreenTipData> TipsData;

    static void Register(Engine::TypeBuilder<LoadingScreenTipsConfig> type) {
        type.Field("TipsData", &LoadingScreenTipsConfig::TipsData);
    }
};

} // namespace App
