/*
 * Declares the journal's category card, which groups note cards under one category and passes
 * their clicks on. It reports a click on itself and a click on a note through two separate
 * signals, so a listener needs no subscription to the single notes. The note cards are held by
 * shared pointers, the widgets only by weak ones.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Notes/NoteCardView.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// An expandable card of one note category in the journal, holding its unlocked notes' cards.
class CategoryNoteCardView : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<std::shared_ptr<CategoryNoteCardView>> OnViewClicked;
    Engine::Signal<std::shared_ptr<NoteCardView>> OnNoteClicked;

    std::weak_ptr<Engine::RectTransform> Container;

    ~CategoryNoteCardView() override;

    const std::string& Category() const noexcept { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }
    const std::vector<std::shared_ptr<NoteCardView>>& NoteCardViews() const noexcept { return _noteCardViews; }
    // Null while the category holds no cards, so check before use.
    std::shared_ptr<NoteCardView> FirstCardView() const { return _noteCardViews.empty() ? nullptr : _noteCardViews.front(); }

    void AddNoteCardView(const std::shared_ptr<NoteCardView>& card);
    void Select();
    void Unselect();
    // Any of its notes is still new.
    bool IsNew() const;
    void SetIsNew(bool isNew);
    // Derives the mark from the note cards again; call it after a note's new state has changed,
    // since the mark is not computed on display.
    void CheckIsNew() { SetIsNew(IsNew()); }
    // Its note cards back to the pool, last first.
    void Clear();
    void SetNameText(const std::string& text);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& icon);

    // Strong references for handing the widgets over; the card's own members for them are weak, so
    // something else must keep the widgets alive.
    struct Parts {
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent;
        std::shared_ptr<Engine::GameObject> IsNewView;
        std::shared_ptr<Engine::UI::Text> IsNewText, NameText;
        std::shared_ptr<Engine::UI::Image> Icon;
        std::shared_ptr<Engine::RectTransform> Container;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CategoryNoteCardView> type);

protected:
    void OnButtonClick() override;

private:
    // Relays a note card's click unchanged, with the clicked card as the argument.
    void OnNoteCardClicked(std::shared_ptr<NoteCardView> card) { OnNoteClicked.Invoke(std::move(card)); }

    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Engine::GameObject> _isNewView;
    std::weak_ptr<Engine::UI::Text> _isNewText;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Image> _icon;
    // Shared ownership keeps the cards alive while they are listed here.
    std::vector<std::shared_ptr<NoteCardView>> _noteCardViews;
    std::string _category;
};

} // namespace Game::Meta
