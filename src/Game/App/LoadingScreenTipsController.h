#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/App/LoadingScreenTipsConfig.h"

namespace App {

// Shows a random tip each time the loading texts are switched on: a random picture of the
// config and one of its texts, localised.
class LoadingScreenTipsController : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<LoadingScreenTipsController> type);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<LoadingScreenTipsConfig> _config;
    std::weak_ptr<Engine::UI::Image> _tipImage;
    std::weak_ptr<Engine::UI::Text> _tipTitleText;
    std::weak_ptr<Engine::UI::Text> _tipDescriptionText;
};

} // namespace App
