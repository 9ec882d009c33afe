#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// A clickable mark over one detail of the preview gun; it follows the detail on screen.
class DetailPointView : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<Gameplay::GunDetailType> OnDetailClicked;

    Engine::Vector3 Position() const noexcept { return _position; }
    void SetPosition(Engine::Vector3 position) noexcept { _position = position; }
    Gameplay::GunDetailType DetailType() const noexcept { return _detailType; }
    void SetDetailType(Gameplay::GunDetailType type) noexcept { _detailType = type; }
    void Construct(Gameplay::GunDetailType detailType, Engine::Vector3 position) {
        _detailType = detailType;
        _position = position;
    }

    static void Register(Engine::TypeBuilder<DetailPointView> type);

protected:
    void OnButtonClick() override { OnDetailClicked.Invoke(_detailType); }
    // Follows the marked detail's screen position (main camera), at depth 0.
    void LateUpdate() override;

private:

    Engine::Vector3 _position;
    Gameplay::GunDetailType _detailType = Gameplay::GunDetailType::Barrel;
};

} // namespace Game::Meta
