/*
 * Builds small UI object trees for a debug console: labels, buttons, a scroll view and an input
 * field. Each builder gets its root from CreateUIObject, which adds the rect transform before the
 * other components, and sizes it with Place for fixed pixels or Stretch for a share of the parent.
 * CreateLabel supplies the text inside the larger builders, and CreateTabButton reworks what
 * CreateButton returns. No state is kept between calls; the caller receives the root object.
 */
#include "Game/Gameplay/GameDebug/UIHelper.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace Game::Gameplay::GameDebug {
namespace {

constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color BUTTON{0.2f, 0.2f, 0.2f, 1.0f};

void Place(Engine::RectTransform& rect, Engine::Vector2 position, Engine::Vector2 size) {
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace

// Null when the object's transform is not a rect transform. Stretch tests for that, while the
// builders dereference the result directly because CreateUIObject has just added the rect
// transform.
std::shared_ptr<Engine::RectTransform> UIHelper::Rect(Engine::GameObject& object) {
    return std::dynamic_pointer_cast<Engine::RectTransform>(object.Transform());
}

void UIHelper::Stretch(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 anchor) {
    auto rect = Rect(object);
    if (!rect) return;
    // Half the size goes to either side of the anchor: a size of (0.5, 1) at (0.25, 0.5) gives a
    // minimum of (0, 0) and a maximum of (0.5, 1), the left half of the parent.
    rect->SetAnchorMin({anchor.x - size.x * 0.5f, anchor.y - size.y * 0.5f});
    rect->SetAnchorMax({anchor.x + size.x * 0.5f, anchor.y + size.y * 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

std::shared_ptr<Engine::GameObject> UIHelper::CreateLabel(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                          const std::string& text, float fontSize, Engine::Color color) {
    auto label = CreateUIObject<Engine::UI::Text>(name, parent);
    auto component = label->GetComponent<Engine::UI::Text>();
    component->SetText(text);
    component->SetFontSize(fontSize);
    component->SetColor(color);
    // Filling the parent means the label follows when the parent is resized later, as
    // CreateTabButton does.
    Stretch(*label, {1.0f, 1.0f}, {0.5f, 0.5f});
    return label;
}

std::shared_ptr<Engine::GameObject> UIHelper::CreateButton(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                           const std::string& caption, Engine::Vector2 position) {
    auto button = CreateUIObject<Engine::UI::Image, Engine::UI::Button>(name, parent);
    button->GetComponent<Engine::UI::Image>()->SetColor(BUTTON);
    Place(*Rect(*button), position, {300.0f, 80.0f});
    // The caption is the button's first child, and CreateTabButton finds it by that index, so
    // nothing may be added to the button before it.
    CreateLabel("Text", button->Transform(), caption, 32.0f, WHITE);
    return button;
}

std::shared_ptr<Engine::GameObject> UIHelper::CreateScrollView(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                               const std::string& contentText, Engine::Vector2 size) {
    auto view = CreateUIObject<Engine::UI::Image, Engine::UI::ScrollRect>(name, parent);
    view->GetComponent<Engine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    Place(*Rect(*view), {0.0f, 0.0f}, size);
    auto viewport = CreateUIObject<Engine::UI::Image>("Viewport", view->Transform());
    Stretch(*viewport, {1.0f, 1.0f}, {0.5f, 0.5f});
    auto content = CreateUIObject<>("Content", viewport->Transform());
    Stretch(*content, {1.0f, 1.0f}, {0.5f, 0.5f});
    CreateLabel("Text", content->Transform(), contentText, FONT_SIZE, WHITE);
    auto scroll = view->GetComponent<Engine::UI::ScrollRect>();
    // The scroll view moves this rect, so the content object has to exist before it can be handed
    // over.
    scroll->SetContent(Rect(*content));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return view;
}

std::shared_ptr<Engine::GameObject> UIHelper::CreateInputField(const std::shared_ptr<Engine::Transform>& parent, Engine::Vector2 position) {
    auto input = CreateUIObject<Engine::UI::Image, Engine::UI::InputField>("CommandInput", parent);
    input->GetComponent<Engine::UI::Image>()->SetColor(BUTTON);
    Place(*Rect(*input), position, {2000.0f, 100.0f});
    // Both labels fill the input and so cover the same area; the placeholder is child 0 and the
    // typed text child 1.
    CreateLabel("Placeholder", input->Transform(), "Enter command...", FONT_SIZE, GREY);
    CreateLabel("Text", input->Transform(), "", FONT_SIZE, WHITE);
    return input;
}

std::shared_ptr<Engine::GameObject> UIHelper::CreateTabButton(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                              const std::string& caption, Engine::Vector2 position, float height) {
    auto button = CreateButton(name, parent, caption, position);
    // Replaces the 300 x 80 set by CreateButton. Place writes both values, so the position is
    // passed again unchanged.
    Place(*Rect(*button), position, {600.0f, height});
    if (auto label = button->Transform()->GetChild(0)) label->GameObject()->GetComponent<Engine::UI::Text>()->SetFontSize(40.0f);
    return button;
}

} // namespace Game::Gameplay::GameDebug
