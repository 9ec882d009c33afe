#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class WorldMapPointConfig;

// The finished mission's location on the result screen.
class PostCombatLocationView : public Modules::BaseUI::BaseUIView {
public:
    // The picture and the localised name and description.
    void SetLocation(const WorldMapPointConfig& config);

    void Wire(const std::shared_ptr<Engine::UI::Image>& picture, const std::shared_ptr<Engine::UI::Text>& name,
              const std::shared_ptr<Engine::UI::Text>& description) {
        _picture = picture;
        _name = name;
        _description = description;
    }

    static void Register(Engine::TypeBuilder<PostCombatLocationView> type);

private:
    std::weak_ptr<Engine::UI::Image> _picture;
    std::weak_ptr<Engine::UI::Text> _name;
    std::weak_ptr<Engine::UI::Text> _description;
};

} // namespace Game::Meta
