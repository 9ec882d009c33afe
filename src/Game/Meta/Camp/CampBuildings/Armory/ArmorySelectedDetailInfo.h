/*
 * Declares a view that shares ownership of its detail and stat views but holds its texts, icon and
 * stat container weakly, so it doesn't keep those alive.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class ArmoryDetailStatView;
class DetailData;

// The panel beside the previewed detail: name, icon, level and every shown stat; it follows the
// detail on screen.
class ArmorySelectedDetailInfo : public Modules::BaseUI::BaseUIView {
public:
    // This member hides the class of the same name in this scope, hence the Meta:: qualifier.
    std::shared_ptr<Meta::DetailData> DetailData;

    // Refers to the member itself, so copy it if it must outlast this view.
    const std::vector<std::shared_ptr<ArmoryDetailStatView>>& StatList() const noexcept { return _statList; }
    // Null if the text was never set or has been destroyed.
    std::shared_ptr<Engine::UI::Text> LevelName() const { return _levelName.lock(); }

    void Construct(const std::shared_ptr<Meta::DetailData>& detail, Engine::Vector3 position);

    static void Register(Engine::TypeBuilder<ArmorySelectedDetailInfo> type);

protected:
    void LateUpdate() override;

private:
    std::weak_ptr<Engine::UI::Text> _detailName;
    std::weak_ptr<Engine::UI::Text> _levelName;
    std::weak_ptr<Engine::UI::Image> _weaponIcon;
    // Held strongly, so the template lives at least as long as this reference.
    std::shared_ptr<Engine::ObjectTemplate> _statTemplate;
    std::weak_ptr<Engine::Transform> _statContainer;
    std::vector<std::shared_ptr<ArmoryDetailStatView>> _statList;
    Engine::Vector3 _position;
};

} // namespace Game::Meta
