#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Quests/LocationQuestView.h"
#include "Game/Tweens/UITransformLerp_Tween.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class GlobalQuestManager;
class LocationQuest;
class SubQuest;

// The journal's right-hand side: the shown sub-quest's texts and its steps, later steps above
// earlier ones, steps not yet started left out except the first.
class LocationQuestsView : public Modules::BaseUI::BaseUIView {
public:
    std::shared_ptr<Engine::ObjectTemplate> Template;
    std::weak_ptr<Engine::Transform> Container;

    // In list order: the last step first.
    const std::vector<std::shared_ptr<LocationQuestView>>& QuestsViews() const noexcept { return _questsViews; }

    void SetSubQuest(const std::shared_ptr<SubQuest>& subQuest);
    void HideLocationQuestViews();
    void HideTexts();
    // Every row back to the pool.
    void Clear();
    void OnLocationQuestCompleted(std::shared_ptr<LocationQuest> locationQuest);

    struct Parts {
        std::shared_ptr<Engine::UI::Text> TitleText, LocationText, DescriptionText;
        std::shared_ptr<UITransformLerp_Tween> DotsTween;
        std::shared_ptr<Engine::ObjectTemplate> Template;
        std::shared_ptr<Engine::Transform> Container;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<LocationQuestsView> type);

protected:
    // Completions are heard for the whole scene, shown or not.
    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _locationText;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<UITransformLerp_Tween> _dotsTween;
    std::vector<std::shared_ptr<LocationQuestView>> _questsViews;
    std::weak_ptr<GlobalQuestManager> _manager;
};

} // namespace Game::Meta
