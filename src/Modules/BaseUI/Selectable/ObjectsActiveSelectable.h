#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Switches objects on when selected and off when unselected (the other way round when inverse).
class ObjectsActiveSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void SetGameObjects(std::vector<std::weak_ptr<Engine::GameObject>> objects, bool isInverse) {
        _gameObjects = std::move(objects);
        _isInverse = isInverse;
    }

    static void Register(Engine::TypeBuilder<ObjectsActiveSelectable> type);

private:
    void SetActive(bool active) const;

    std::vector<std::weak_ptr<Engine::GameObject>> _gameObjects;
    bool _isInverse = false;
};

} // namespace Modules::BaseUI::Selectable
