/*
 * Draws a random tip and then one of its texts whenever the component is enabled, and puts the
 * picture, title and description into three widgets. The widgets are weak references locked one by
 * one, so a missing one is skipped and the others are still filled. The tip data types are
 * registered here too, as their header only describes their fields.
 */
#include "Game/App/LoadingScreenTipsController.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Modules/Extensions/ArrayExtensions.h"

namespace App {

void LoadingScreenTipsController::OnEnable() {
    // A config without tips (or a tip without texts) leaves the last tip shown.
    if (!_config || _config->TipsData.empty()) return;
    const LoadingScreenTipData& tip = Modules::Extensions::ArrayExtensions::GetRandom(_config->TipsData);
    // Tested before the sprite is set, so a new picture never appears beside the old wording.
    if (tip.TextData.empty()) return;
    // Drawn from the chosen tip alone, so picture and wording belong together.
    const LoadingScreenTipTextData& text = Modules::Extensions::ArrayExtensions::GetRandom(tip.TextData);
    if (auto image = _tipImage.lock()) image->SetSprite(tip.TipSprite);
    Engine::Localization& localization = Engine::Localization::Instance();
    // The wording is resolved once: this class follows no language change, so a tip on screen
    // keeps its text until the next enable.
    if (auto title = _tipTitleText.lock()) title->SetText(localization.GetText(text.TipTitle_LocalizationKey));
    if (auto description = _tipDescriptionText.lock())
        description->SetText(localization.GetText(text.TipDescription_LocalizationKey));
}

void LoadingScreenTipsController::Register(Engine::TypeBuilder<LoadingScreenTipsController> type) {
    type.Field("config", &LoadingScreenTipsController::_config)
        .Field("tipImage", &LoadingScreenTipsController::_tipImage)
        .Field("tipTitleText", &LoadingScreenTipsController::_tipTitleText)
        .Field("tipDescriptionText", &LoadingScreenTipsController::_tipDescriptionText);
}

static const Engine::TypeRegistration<LoadingScreenTipTextData> s_textData{"App::LoadingScreenTipTextData"};
static const Engine::TypeRegistration<LoadingScreenTipData> s_tipData{"App::LoadingScreenTipData"};
static const Engine::TypeRegistration<LoadingScreenTipsConfig> s_config{"App::LoadingScreenTipsConfig"};
static const Engine::TypeRegistration<LoadingScreenTipsController> s_type{"App::LoadingScreenTipsController"};

} // namespace App
