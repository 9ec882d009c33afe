/*
 * Declares a panel that is filled from a hero's config and data record together and can be emptied
 * again. The UI pieces are kept as weak pointers, so code here has to lock each one and cope with
 * null. The stat rows and the row template are shared pointers instead and live at least as long
 * as the view holds them. The preview model is weak again, so it can vanish while the panel stays.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/StatUIView.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// The squad editor's detail panel: the selected hero's localised name, class and description,
// rank, stat rows and a preview model that stands still on the "UI" layer.
class SquadEditorHeroView : public Modules::BaseUI::BaseUIView {
public:
    void SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData);
    void ClearHero();

    // Null before a preview exists and again once its object is gone, so check it on every call.
    // Storing the result would keep the object alive longer than the view itself does.
    std::shared_ptr<Engine::GameObject> Preview() const { return _hero.lock(); }
    // Hands out the live vector, not a copy: iterators a caller holds break if the view adds or
    // drops rows in the meantime.
    const std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>>& StatViews() const noexcept { return _heroStatsViews; }

    // Grounds the preview entity and switches its gravity off; false when it has no grounded value.
    static bool SetupHeroGravity(Corvel::Entities::IEntity& entity);

    struct Parts {
        std::shared_ptr<Engine::Transform> container, statsViewContainer;
        std::shared_ptr<Engine::UI::Text> heroName, heroTypeText, heroDescription, statsTitleText;
        std::shared_ptr<Engine::UI::Image> heroTypeIcon;
        std::shared_ptr<Modules::BaseUI::BaseUIView> noHeroView;
        std::shared_ptr<Modules::BaseUI::IconsColorProgressBar> rankProgressBar;
        std::shared_ptr<Engine::GameObject> statsView;
        std::shared_ptr<Engine::ObjectTemplate> statsViewPrefab;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<SquadEditorHeroView> type);

protected:
    void OnDestroy() override;

private:
    void AddStat(const char* key, float value);
    void ConstructHeroPlace(const std::shared_ptr<HeroData>& heroData);
    void DestroyPreview();

    std::weak_ptr<Engine::Transform> _container;
    std::weak_ptr<Engine::UI::Text> _heroName;
    std::weak_ptr<Engine::UI::Text> _heroTypeText;
    std::weak_ptr<Engine::UI::Text> _heroDescription;
    std::weak_ptr<Engine::UI::Image> _heroTypeIcon;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _noHeroView;
    std::weak_ptr<Modules::BaseUI::IconsColorProgressBar> _rankProgressBar;
    std::weak_ptr<Engine::UI::Text> _statsTitleText;
    std::weak_ptr<Engine::GameObject> _statsView;
    std::shared_ptr<Engine::ObjectTemplate> _statsViewPrefab;
    std::weak_ptr<Engine::Transform> _statsViewContainer;
    std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>> _heroStatsViews;
    std::weak_ptr<Engine::GameObject> _hero;
    // Expires independently of _hero, so lock and test each one; a live game object does not prove
    // that its entity is still there.
    std::weak_ptr<Corvel::Entities::SceneEntity> _heroEntity;
};

} // namespace Game::Gameplay
