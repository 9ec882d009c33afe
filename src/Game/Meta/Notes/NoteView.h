/*
 * The screen on which a single note is read, with fading and scaling inherited from its base view.
 * The controller fills in the texts and icon, shows the view, and listens to the close button to
 * hide it again. Widgets are held weakly, and the setters do nothing when their widget is gone.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/RectTransform.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {

// The note reading screen.
class NoteView : public Modules::BaseUI::FadeScaleUIView {
public:
    void SetText(const std::string& text);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& icon);

    // These four getters return null when the widget is unset or destroyed, so callers test the
    // result before using it.
    std::shared_ptr<Modules::BaseUI::BaseButton> CloseButton() const;
    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup() const;
    std::shared_ptr<Engine::UI::Text> CategoryText() const;
    std::shared_ptr<Engine::UI::Text> NameText() const;

    // Wiring done in code instead of the scene data.
    void SetWidgets(const std::shared_ptr<Engine::UI::Image>& icon, const std::shared_ptr<Engine::UI::Text>& text,
                    const std::shared_ptr<Engine::UI::Text>& categoryText, const std::shared_ptr<Engine::UI::Text>& nameText,
                    const std::shared_ptr<Modules::BaseUI::BaseButton>& closeButton) {
        _icon = icon;
        _text = text;
        _categoryText = categoryText;
        _nameText = nameText;
        _closeButton = closeButton;
    }
    // The group is kept here for CanvasGroup() and also handed to the base view. Setting just one
    // of them would leave the two pointing at different groups.
    void SetNoteCanvasGroup(const std::shared_ptr<Engine::UI::CanvasGroup>& group) {
        _noteCanvasGroup = group;
        SetCanvasGroup(group);
    }

    static void Register(Engine::TypeBuilder<NoteView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _text;
    std::weak_ptr<Engine::RectTransform> _content;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Engine::UI::CanvasGroup> _noteCanvasGroup;
    std::weak_ptr<Engine::UI::Text> _categoryText;
    std::weak_ptr<Engine::UI::Text> _nameText;
};

} // namespace Game::Meta
