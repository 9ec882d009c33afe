#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleTextButton.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Meta {

// A hero card of the armory: avatar, name and a small model of the hero's gun.
class ArmoryHeroView : public Modules::BaseUI::SimpleTextButton {
public:
    Engine::Signal<const std::string&, ArmoryHeroView*> OnViewClicked;

    static constexpr float MAX_MODEL_X = 0.8f;

    const std::string& HeroId() const noexcept { return _heroId; }
    std::shared_ptr<Engine::UI::Image> HeroAvatar() const { return _heroAvatar.lock(); }
    std::shared_ptr<Corvel::Entities::SceneEntity> WeaponModel() const { return _weaponModel.lock(); }

    // Stores the hero and avatar; the gun model is built one frame later and scaled one more after.
    void Construct(const std::string& heroId, const std::shared_ptr<Engine::Sprite>& avatar);
    void SetModel();
    void CheckModelScale();
    void SelectCard();
    void UnselectCard();

    static void Register(Engine::TypeBuilder<ArmoryHeroView> type);

protected:
    void OnButtonClick() override { OnViewClicked.Invoke(_heroId, this); }

private:
    Engine::Routine BuildModel();

    std::string _heroId;
    std::weak_ptr<Engine::UI::Image> _heroAvatar;
    std::weak_ptr<Corvel::Entities::SceneEntity> _weaponModel;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
};

} // namespace Game::Meta
