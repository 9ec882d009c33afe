#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Notes/NoteConfigList.h"
#include "Game/Meta/Notes/NoteData.h"

namespace Game::Meta {

// Which notes are unlocked, over the configured list. Faults are logged, never thrown.
class NoteService : public virtual Engine::Object {
public:
    void OnInit() { BuildNoteConfigCache(); }
    // The id lookup over every note of every category; a repeated id keeps its first config.
    void BuildNoteConfigCache();

    void UnlockNote(const std::string& noteId);
    // Adds that very record (a loaded one keeps its new flag).
    void UnlockNote(const std::shared_ptr<NoteData>& note);
    // The journal opened the note: it is no longer new.
    void SetNoteAsReaded(const std::string& noteId);
    // A new record for a configured id.
    bool TryGetNoteData(const std::string& noteId, std::shared_ptr<NoteData>& note) const;
    std::map<std::string, std::shared_ptr<NoteData>> GetUnlockedNotes() const;
    const std::vector<std::shared_ptr<NoteCategoryConfig>>& GetAllConfigs() const;
    bool IsNoteUnlocked(const std::string& noteId) const { return _unlockedNoteIds.contains(noteId); }
    const std::vector<std::shared_ptr<NoteData>>& UnlockedNotes() const noexcept { return _unlockedNotes; }

    void SetNoteConfigList(std::shared_ptr<NoteConfigList> list) { _noteConfigList = std::move(list); }

    static void Register(Engine::TypeBuilder<NoteService> type);

private:
    bool CanUnlock(const std::string& noteId) const;

    std::shared_ptr<NoteConfigList> _noteConfigList;
    std::map<std::string, std::shared_ptr<NoteConfig>> _noteConfigById;
    std::set<std::string> _unlockedNoteIds;
    std::vector<std::shared_ptr<NoteData>> _unlockedNotes;
};

} // namespace Game::Meta
