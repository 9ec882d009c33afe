#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// A squad portrait driven by a toggle of a group: turning it on makes its slot's hero the active
// one. Scene data creates and fills it.
class SquadHeroView : public Modules::BaseUI::BaseUIView {
public:
    void Construct(const std::shared_ptr<Engine::UI::ToggleGroup>& group, int index);
    void Select();
    // Not selectable, and the dead look on.
    void Deactivate();
    void Activate();
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);

    int HeroIndex() const noexcept { return _heroIndex; }
    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetDeathObject(const std::shared_ptr<Engine::GameObject>& deathObject) { _deathObject = deathObject; }
    void SetIconImage(const std::shared_ptr<Engine::UI::Image>& icon) { _icon = icon; }

    static void Register(Engine::TypeBuilder<SquadHeroView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    int _heroIndex = 0;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::GameObject> _deathObject;
    std::weak_ptr<Engine::UI::Toggle> _listened;
};

} // namespace Game::Gameplay
