/*
 * A passive panel that writes a sprite and texts into widgets it references weakly; the caller
 * decides what to display.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The detail panel of the selected med kit.
class KitView : public Modules::BaseUI::BaseUIView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetName(const std::string& text);
    void SetHealingText(const std::string& text);
    void Clear();

    // Overwrites all four references together, so a null argument drops the earlier widget.
    // Nothing here keeps the widgets alive; the scene must own them.
    void Wire(const std::shared_ptr<Engine::UI::Image>& icon, const std::shared_ptr<Engine::UI::Text>& name,
              const std::shared_ptr<Engine::UI::Text>& additionalText, const std::shared_ptr<Engine::UI::Text>& healingText) {
        _icon = icon;
        _name = name;
        _additionalText = additionalText;
        _healingText = healingText;
    }

    static void Register(Engine::TypeBuilder<KitView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _name;
    std::weak_ptr<Engine::UI::Text> _additionalText;
    std::weak_ptr<Engine::UI::Text> _healingText;
};

} // namespace Game::Meta
