#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class DetailData;

// A card of the armory's detail list: name, icon, rarity colour, level (or the create look, or a
// lock while the armory is too low for the rarity) and at most the first two stats.
class ArmoryDetailCard : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<ArmoryDetailCard*> OnDetailCardClicked;

    std::shared_ptr<Meta::DetailData> DetailData;

    bool IsLocked() const noexcept { return _isLocked; }
    std::shared_ptr<Engine::UI::Text> LevelName() const { return _levelName.lock(); }
    std::shared_ptr<Engine::UI::Text> LockedText() const { return _lockedText.lock(); }
    std::shared_ptr<Engine::Transform> StatContainer() const { return _statContainer.lock(); }

    // heroId is not used: the card shows the detail it is given.
    void Construct(const std::shared_ptr<Meta::DetailData>& detail, const std::string& heroId, Engine::Color rarityColor, int armoryLevel);
    void UpdateInfo();
    void SelectCard();
    void UnselectCard();
    void EquipCard();
    void SetEquipped(bool equipped);

    static void Register(Engine::TypeBuilder<ArmoryDetailCard> type);

protected:
    void OnButtonClick() override { OnDetailCardClicked.Invoke(this); }

private:
    std::weak_ptr<Engine::UI::Text> _detailName;
    std::weak_ptr<Engine::UI::Text> _levelName;
    std::weak_ptr<Engine::UI::Image> _weaponIcon;
    std::weak_ptr<Engine::UI::Image> _rarityImage;
    std::shared_ptr<Engine::ObjectTemplate> _statTemplate;
    std::weak_ptr<Engine::Transform> _statContainer;
    std::weak_ptr<Engine::GameObject> _canCreateView;
    std::weak_ptr<Engine::GameObject> _lockView;
    std::weak_ptr<Engine::UI::Text> _lockedText;
    bool _isLocked = false;
    std::weak_ptr<Engine::GameObject> _selectionView;
    std::weak_ptr<Engine::GameObject> _equipView;
    std::weak_ptr<Engine::UI::Image> _cardBackground;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _createColor = Engine::Color::White();
};

} // namespace Game::Meta
