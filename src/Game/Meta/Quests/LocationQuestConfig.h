#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Game/App/SceneType.h"
#include "Game/Meta/Quests/QuestConfig.h"

namespace Game::Meta {

class LocationQuest;

// The base of the location-quest kinds: the scene events fired on start and completion, the
// track point the pointer shows, and the one scene the quest may belong to.
class LocationQuestConfig : public QuestConfig {
public:
    std::string OnStartEventsKey;
    std::string OnCompleteEventsKey;
    std::string TrackPointKey;
    Engine::Vector3 TrackPointOffset{};
    bool IsCompleteOnOneScene = false;
    App::SceneType CompleteSceneType = App::SceneType::Bootstrap;
    // Carried in the data; no rule reads it.
    std::string CompletePointName;

    std::shared_ptr<Quest> InstantiateQuest() override;
    // Each kind returns a new quest of its kind bound to this config.
    virtual std::shared_ptr<LocationQuest> CreateQuest() = 0;

    static void Register(Engine::TypeBuilder<LocationQuestConfig> type);

protected:
    // This config as its kind, for binding a new quest to it.
    template <class T>
    std::shared_ptr<T> SelfAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
};

} // namespace Game::Meta
