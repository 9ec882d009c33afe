#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Notes/CategoryNoteCardView.h"
#include "Game/Meta/Notes/NoteCardInfoView.h"
#include "Game/Meta/Notes/NoteCardView.h"
#include "Game/Meta/Notes/NoteService.h"

namespace Game::Meta {

// The notes tab of the quest journal: a card per category with unlocked notes, in configuration
// order, the notes' cards under it and the panel of the selected note. The order is that of the
// note list asset it shares with the note service (the service's unlocked map is ordered by id).
class CategoryNoteViewPresenter : public virtual Engine::Object {
public:
    // The journal's list container, which hosts the category cards too; hides the panel.
    void Construct(const std::shared_ptr<Engine::RectTransform>& questsContainer);
    // The note service of the scene's note controller (key 60).
    void OnStartGame();
    void ShowNotes();
    void HideNotes();

    const std::vector<std::shared_ptr<CategoryNoteCardView>>& CategoryViews() const noexcept { return _categoryViews; }

    void SetTemplates(std::shared_ptr<Engine::ObjectTemplate> categoryTemplate, std::shared_ptr<Engine::ObjectTemplate> noteTemplate,
                      const std::shared_ptr<NoteCardInfoView>& infoView) {
        _categoryNoteCardViewTemplate = std::move(categoryTemplate);
        _noteCardViewTemplate = std::move(noteTemplate);
        _infoView = infoView;
    }
    void SetNoteService(std::shared_ptr<Game::Meta::NoteService> service) { _noteService = std::move(service); }
    void SetNoteConfigList(std::shared_ptr<NoteConfigList> list) { _noteConfigList = std::move(list); }

    static void Register(Engine::TypeBuilder<CategoryNoteViewPresenter> type);

private:
    void ClearViews();
    std::shared_ptr<CategoryNoteCardView> CreateCategoryView(const NoteCategoryConfig& category);
    void OnCategoryClicked(std::shared_ptr<CategoryNoteCardView> view);
    void OnNoteClicked(std::shared_ptr<NoteCardView> card);
    void UpdateLayout();

    std::shared_ptr<Engine::ObjectTemplate> _categoryNoteCardViewTemplate;
    std::shared_ptr<Engine::ObjectTemplate> _noteCardViewTemplate;
    std::weak_ptr<NoteCardInfoView> _infoView;
    std::shared_ptr<NoteConfigList> _noteConfigList;
    std::shared_ptr<Game::Meta::NoteService> _noteService;
    std::weak_ptr<Engine::RectTransform> _questsContainer;
    std::vector<std::shared_ptr<CategoryNoteCardView>> _categoryViews;
    std::weak_ptr<CategoryNoteCardView> _selectedCategoryNoteView;
    std::weak_ptr<NoteCardView> _selectedNoteCardView;
};

} // namespace Game::Meta
