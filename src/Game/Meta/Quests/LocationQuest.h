#pragma once

#include <memory>
#include <string>

#include "Game/Meta/Quests/Quest.h"

namespace Game::Meta {

class LocationQuestConfig;
class SubQuest;

// One concrete task on one location; its kind decides what it waits for (CanCompleteQuest and
// the hooks). Starting shows the pointer and fires the start scene event; completing hides the
// pointer and fires the completion scene event.
class LocationQuest : public Quest {
public:
    const std::shared_ptr<LocationQuestConfig>& Config() const noexcept { return _config; }
    std::shared_ptr<SubQuest> Owner() const { return _owner.lock(); }
    void Construct(const std::shared_ptr<SubQuest>& owner) { _owner = owner; }

    // Fires the scene event of that key, once the game has started and on the quest's scene.
    void InvokeSceneEvent(const std::string& eventKey);

    void ShowTrackText() { OnShowTrackText(); }
    void StopTrack() { OnStopTrack(); }
    // Writes the localised name into the quest tracker.
    virtual void OnShowTrackText();
    // Clears the quest tracker.
    virtual void OnStopTrack();
    // The kind's readiness test.
    virtual bool CanCompleteQuest() = 0;
    // The quest's scene allows it, and then the kind is ready.
    bool CanComplete();

protected:
    explicit LocationQuest(std::shared_ptr<LocationQuestConfig> config);

    void OnStart() override;
    void OnComplete() override;

private:
    std::shared_ptr<LocationQuestConfig> _config;
    std::weak_ptr<SubQuest> _owner;
};

} // namespace Game::Meta
