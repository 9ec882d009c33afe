#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Outline.h"

namespace Game::Meta {

class CampBuilding;

// A building's model per level (each model object carries its outline) and the mark shown
// while the player stands in the zone.
class CampBuildingVisual : public Engine::Component {
public:
    ~CampBuildingVisual() override;

    void Construct(const std::shared_ptr<CampBuilding>& building);
    // Only the model of that level is active; a level past the list shows none.
    void OnLevelChanged(int level);
    void ShowOutline();
    void HideOutline();
    // Editor action: the outlines of all children, inactive ones included, in hierarchy order.
    void FindHighlighters();

    std::shared_ptr<Engine::GameObject> EnteredView() const { return _enteredView.lock(); }
    void SetEnteredView(const std::shared_ptr<Engine::GameObject>& view) { _enteredView = view; }
    void SetOutlineHighlighters(std::vector<std::weak_ptr<Engine::Rendering::Outline>> outlines) {
        _outlineHighlighters = std::move(outlines);
    }

    static void Register(Engine::TypeBuilder<CampBuildingVisual> type);

private:
    std::vector<std::weak_ptr<Engine::Rendering::Outline>> _outlineHighlighters;
    std::weak_ptr<Engine::GameObject> _enteredView;
    std::weak_ptr<CampBuilding> _campBuilding;
};

} // namespace Game::Meta
