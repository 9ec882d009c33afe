#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

// The pair of marks of a journal row: one object for a finished quest, one for an open one.
class QuestCompleteComponent {
public:
    void SetComplete(bool isComplete) const;

    void SetObjects(const std::shared_ptr<Engine::GameObject>& notComplete, const std::shared_ptr<Engine::GameObject>& complete) {
        _notCompleteObject = notComplete;
        _completeObject = complete;
    }

    static void Register(Engine::TypeBuilder<QuestCompleteComponent> type);

private:
    std::weak_ptr<Engine::GameObject> _notCompleteObject;
    std::weak_ptr<Engine::GameObject> _completeObject;
};

} // namespace Game::Meta
