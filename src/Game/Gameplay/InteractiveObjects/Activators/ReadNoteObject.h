#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Meta/Notes/NoteConfig.h"

namespace Game::Meta {
class NoteController;
} // namespace Game::Meta

// A readable note in a level: reading unlocks and shows it, and its scene event follows when the
// note is closed. A note marked read in the scene data is only shown.
class ReadNoteObject : public Engine::Component {
public:
    void ReadNote();

    void SetConfig(std::shared_ptr<Game::Meta::NoteConfig> config) { _config = std::move(config); }
    void SetIsReaded(bool isReaded) { _isReaded = isReaded; }
    Engine::UI::UIEvent<>& OnNoteReadedEvent() noexcept { return _onNoteReaded; }

    static void Register(Engine::TypeBuilder<ReadNoteObject> type);

protected:
    void OnDestroy() override;

private:
    void OnNoteReaded(std::string noteId);
    void StopListening();

    std::shared_ptr<Game::Meta::NoteConfig> _config;
    Engine::UI::UIEvent<> _onNoteReaded;
    bool _isReaded = false;
    std::weak_ptr<Game::Meta::NoteController> _listened;
};
