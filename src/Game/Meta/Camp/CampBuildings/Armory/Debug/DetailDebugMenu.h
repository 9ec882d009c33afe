#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/IDebugGui.h"

namespace Game::Meta {

class GunDetailsConfigService;

// The testers' gun-detail window, drawn by the camp debug menu: a row per configured detail id,
// taken at start. Data: "GunDetailsConfigService".
class DetailDebugMenu : public Engine::Component {
public:
    static constexpr int WINDOW_ID = 2;

    std::shared_ptr<Meta::GunDetailsConfigService> GunDetailsConfigService;

    void RenderGUI(Engine::UI::IDebugGui& gui);

    const std::vector<std::string>& DetailIds() const noexcept { return _detailIds; }
    const Engine::Rect& WindowRect() const noexcept { return _windowRect; }

    static void Register(Engine::TypeBuilder<DetailDebugMenu> type);

protected:
    void Start() override;

private:
    std::vector<std::string> _detailIds;
    Engine::Vector2 _scrollPosition{};
    Engine::Rect _windowRect;
};

} // namespace Game::Meta
