#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/WorldMap/WorldMapPointQuestActions.h"
#include "Game/Utils/SceneField.h"

namespace Game::Meta {

// One location of the world map: its card, its marker, the mission scene and the quest steps
// that show and hide it.
class WorldMapPointConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Engine::Sprite> LocationImage;
    std::shared_ptr<Engine::Sprite> LocationPointIcon;
    std::string LocationName;
    std::string LocationDescription;
    std::string DurationText;
    ::SceneField Scene;
    bool IsRegularMission = false;
    Engine::Vector3 Position;
    int Level = 1;
    // When not empty, exactly these heroes go, in this order.
    std::vector<std::string> LockedHeroes;
    std::vector<WorldMapPointQuestActions> QuestActions;

    static void Register(Engine::TypeBuilder<WorldMapPointConfig> type);
};

} // namespace Game::Meta
