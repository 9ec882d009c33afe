#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckItemUpgradeData.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// A material line of the upgrade window: icon and held/required, green when enough.
class UpgradeDetailMaterialView : public Modules::BaseUI::BaseUIView {
public:
    void Construct(const CheckItemUpgradeData& data);

    std::shared_ptr<Engine::UI::Text> ItemCount() const { return _itemCount.lock(); }

    static void Register(Engine::TypeBuilder<UpgradeDetailMaterialView> type);

private:
    std::weak_ptr<Engine::UI::Image> _image;
    std::weak_ptr<Engine::UI::Text> _itemCount;
};

} // namespace Game::Meta
