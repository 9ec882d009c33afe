#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Game/Meta/Quests/Dialog_LocationQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"

namespace Game::Meta {

// Waits for a camp dialog; one already played or retired completes it at once. Its completion
// leaves the pointer and the completion scene event alone.
class Dialog_LocationQuest : public LocationQuest {
public:
    explicit Dialog_LocationQuest(std::shared_ptr<Dialog_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnDialogEnd(std::string dialogKey);

    std::shared_ptr<Dialog_LocationQuestConfig> _config;
    Engine::Action<std::string> _onDialogEnd;
};

} // namespace Game::Meta
