/*
 * Carries a widget's selected state to its visuals. SelectableComponent walks its list and calls
 * Select or Unselect on each entry, and each entry changes one kind of thing: a scale, a colour, a
 * sprite, an object's active state, a view or further components. Apart from the pulse, which
 * keeps its tween, the entries hold no record of the present state, so repeating a call simply
 * applies the same change again. Old values are not saved: unselecting writes a default, not what
 * was there before.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tweens.h"
#include "Modules/BaseUI/Selectable/AnimationScaleSelectable.h"
#include "Modules/BaseUI/Selectable/ComponentSelectable.h"
#include "Modules/BaseUI/Selectable/ImageColorSelectable.h"
#include "Modules/BaseUI/Selectable/ImageIconSelectable.h"
#include "Modules/BaseUI/Selectable/ObjectsActiveSelectable.h"
#include "Modules/BaseUI/Selectable/ScaleSelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/Selectable/TextColorSelectable.h"
#include "Modules/BaseUI/Selectable/UIViewSelectable.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI::Selectable {

// SelectableComponent

void SelectableComponent::Select() {
    // List order matters when two entries touch the same target: the later one wins.
    for (const auto& selectable : _selectables) Wired(selectable, "selectables")->Select();
}

void SelectableComponent::Unselect() {
    // Runs in the same order as Select, not in reverse.
    for (const auto& selectable : _selectables) Wired(selectable, "selectables")->Unselect();
}

void SelectableComponent::SetSelectState(bool isSelect) {
    if (isSelect)
        Select();
    else
        Unselect();
}

void SelectableComponent::Register(Engine::TypeBuilder<SelectableComponent> type) {
    type.Field("selectables", &SelectableComponent::_selectables);
}

// AnimationScaleSelectable

void AnimationScaleSelectable::Select() {
    // Ends the earlier pulse first. Selecting twice would otherwise leave two endless tweens on
    // one transform, with the handle of the first overwritten and no way to stop it.
    _pulseTween.Kill();
    // With the defaults and a scale of 1, it grows to 1.1 in one second and returns in the next;
    // -1 repeats this without end.
    _pulseTween = Engine::Tweens::Scale(Wired(_buttonTransform, "buttonTransform"), _scaleUp, _duration)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(-1, Engine::LoopType::Yoyo);
}

void AnimationScaleSelectable::Unselect() {
    // Stopped before the reset, or the running pulse would overwrite the scale again.
    _pulseTween.Kill();
    // Resets to exactly 1, not to the scale found at Select: a transform laid out at 1.2 ends at
    // 1.
    Wired(_buttonTransform, "buttonTransform")->SetLocalScale(Engine::Vector3::One());
}

void AnimationScaleSelectable::Register(Engine::TypeBuilder<AnimationScaleSelectable> type) {
    type.Field("buttonTransform", &AnimationScaleSelectable::_buttonTransform)
        .Field("scaleUp", &AnimationScaleSelectable::_scaleUp)
        .Field("duration", &AnimationScaleSelectable::_duration);
}

// ComponentSelectable

void ComponentSelectable::Select() {
    // Each component runs its own whole list before the next one starts.
    for (const auto& component : _selectableComponents) Wired(component, "selectableComponents")->Select();
}

void ComponentSelectable::Unselect() {
    for (const auto& component : _selectableComponents) Wired(component, "selectableComponents")->Unselect();
}

void ComponentSelectable::Register(Engine::TypeBuilder<ComponentSelectable> type) {
    type.Field("selectableComponents", &ComponentSelectable::_selectableComponents);
}

// ImageColorSelectable

void ImageColorSelectable::Paint(Engine::Color manual, Engine::Color SelectColorConfig::*configured) const {
    // The config is looked up only when manual colours are off, so a manual entry needs none. The
    // member pointer lets Select and Unselect share this code: Select passes SelectedColor,
    // Unselect passes DefaultColor.
    const Engine::Color color = _useManual ? manual : Wired(_config, "config").get()->*configured;
    for (const auto& image : _images) Wired(image, "images")->SetColor(color);
}

void ImageColorSelectable::Select() { Paint(_selectedColor, &SelectColorConfig::SelectedColor); }

void ImageColorSelectable::Unselect() { Paint(_defaultColor, &SelectColorConfig::DefaultColor); }

void ImageColorSelectable::Register(Engine::TypeBuilder<ImageColorSelectable> type) {
    type.Field("images", &ImageColorSelectable::_images)
        .Field("useManual", &ImageColorSelectable::_useManual)
        .Field("defaultColor", &ImageColorSelectable::_defaultColor)
        .Field("selectedColor", &ImageColorSelectable::_selectedColor)
        .Field("config", &ImageColorSelectable::_config);
}

// ImageIconSelectable

void ImageIconSelectable::Show(const std::shared_ptr<Engine::Sprite>& icon) const {
    // The same sprite goes to each image, and the icon is passed on without a check of its own.
    for (const auto& image : _images) Wired(image, "images")->SetSprite(icon);
}

void ImageIconSelectable::Select() { Show(_selectableIcon); }

void ImageIconSelectable::Unselect() { Show(_defaultIcon); }

void ImageIconSelectable::Register(Engine::TypeBuilder<ImageIconSelectable> type) {
    type.Field("images", &ImageIconSelectable::_images)
        .Field("selectableIcon", &ImageIconSelectable::_selectableIcon)
        .Field("defaultIcon", &ImageIconSelectable::_defaultIcon);
}

// ObjectsActiveSelectable

void ObjectsActiveSelectable::SetActive(bool active) const {
    for (const auto& object : _gameObjects) Wired(object, "gameObjects")->SetActive(active);
}

// Normally turns the objects on. With _isInverse true it passes false, so the objects go off on
// Select and come back on Unselect.
void ObjectsActiveSelectable::Select() { SetActive(!_isInverse); }

void ObjectsActiveSelectable::Unselect() { SetActive(_isInverse); }

void ObjectsActiveSelectable::Register(Engine::TypeBuilder<ObjectsActiveSelectable> type) {
    type.Field("gameObjects", &ObjectsActiveSelectable::_gameObjects).Field("isInverse", &ObjectsActiveSelectable::_isInverse);
}

// ScaleSelectable

void ScaleSelectable::Select() {
    // The three axes get the same factor: a selected scale of 1.2 gives (1.2, 1.2, 1.2), replacing
    // any uneven scale.
    Wired(_rectTransform, "rectTransform")->SetLocalScale(Engine::Vector3::One() * _selectedScale);
}

void ScaleSelectable::Unselect() {
    Wired(_rectTransform, "rectTransform")->SetLocalScale(Engine::Vector3::One() * _defaultScale);
}

void ScaleSelectable::Register(Engine::TypeBuilder<ScaleSelectable> type) {
    type.Field("rectTransform", &ScaleSelectable::_rectTransform)
        .Field("defaultScale", &ScaleSelectable::_defaultScale)
        .Field("selectedScale", &ScaleSelectable::_selectedScale);
}

// TextColorSelectable

void TextColorSelectable::Paint(Engine::Color color) const {
    // Unlike the image version, there is no manual choice: both colours come from the config.
    for (const auto& text : _texts) Wired(text, "texts")->SetColor(color);
}

// Read from the config at each call, so a changed asset shows at the next selection, not before.
void TextColorSelectable::Select() { Paint(Wired(_config, "config")->SelectedColor); }

void TextColorSelectable::Unselect() { Paint(Wired(_config, "config")->DefaultColor); }

void TextColorSelectable::Register(Engine::TypeBuilder<TextColorSelectable> type) {
    type.Field("texts", &TextColorSelectable::_texts).Field("config", &TextColorSelectable::_config);
}

// UIViewSelectable

void UIViewSelectable::Select() {
    // Goes through the view's own Show, so any condition the view puts on showing still applies.
    for (const auto& view : _uiViews) Wired(view, "uiViews")->Show();
}

void UIViewSelectable::Unselect() {
    // How a view disappears, at once or by animation, is left to its own Hide.
    for (const auto& view : _uiViews) Wired(view, "uiViews")->Hide();
}

void UIViewSelectable::Register(Engine::TypeBuilder<UIViewSelectable> type) { type.Field("uiViews", &UIViewSelectable::_uiViews); }

// The interface is registered beside the concrete kinds; SelectableComponent's list is declared in
// terms of it.
static const Engine::TypeRegistration<ISelectable> s_interface{"Modules::BaseUI::Selectable::ISelectable"};
static const Engine::TypeRegistration<SelectableComponent> s_component{"Modules::BaseUI::Selectable::SelectableComponent"};
static const Engine::TypeRegistration<SelectColorConfig> s_colors{"Modules::BaseUI::Selectable::SelectColorConfig"};
static const Engine::TypeRegistration<AnimationScaleSelectable> s_pulse{"Modules::BaseUI::Selectable::AnimationScaleSelectable"};
static const Engine::TypeRegistration<ComponentSelectable> s_components{"Modules::BaseUI::Selectable::ComponentSelectable"};
static const Engine::TypeRegistration<ImageColorSelectable> s_imageColor{"Modules::BaseUI::Selectable::ImageColorSelectable"};
static const Engine::TypeRegistration<ImageIconSelectable> s_imageIcon{"Modules::BaseUI::Selectable::ImageIconSelectable"};
static const Engine::TypeRegistration<ObjectsActiveSelectable> s_objects{"Modules::BaseUI::Selectable::ObjectsActiveSelectable"};
static const Engine::TypeRegistration<ScaleSelectable> s_scale{"Modules::BaseUI::Selectable::ScaleSelectable"};
static const Engine::TypeRegistration<TextColorSelectable> s_textColor{"Modules::BaseUI::Selectable::TextColorSelectable"};
static const Engine::TypeRegistration<UIViewSelectable> s_views{"Modules::BaseUI::Selectable::UIViewSelectable"};

} // namespace Modules::BaseUI::Selectable
