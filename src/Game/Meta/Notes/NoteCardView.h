/*
 * A clickable card that shows the title, picture and "new" mark of one unlocked note. SetNoteData
 * binds a record and refreshes the widgets from it; a click then sends the card itself through
 * OnViewClicked, so listeners read the note back with Data(). The record is shared with whoever
 * supplied it, while the widgets are held weakly.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Notes/NoteData.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// One unlocked note in the journal, under its category card.
class NoteCardView : public Modules::BaseUI::SimpleButton {
public:
    Engine::Signal<std::shared_ptr<NoteCardView>> OnViewClicked;

    // Null until SetNoteData has been given a record, so callers test it before use.
    const std::shared_ptr<NoteData>& Data() const noexcept { return _noteData; }
    void SetNoteData(const std::shared_ptr<NoteData>& note);
    void SetIsNew(bool isNew);
    void Select();
    void Unselect();

    // Passes strong pointers, but Wire stores them weakly: the caller or the scene must keep the
    // widgets alive.
    struct Parts {
        std::shared_ptr<Engine::UI::Text> TitleText;
        std::shared_ptr<Engine::UI::Image> Icon;
        std::shared_ptr<Engine::GameObject> IsNewView;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<NoteCardView> type);

protected:
    void OnButtonClick() override;

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::GameObject> _isNewView;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::shared_ptr<NoteData> _noteData;
};

} // namespace Game::Meta
