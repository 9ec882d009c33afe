/*
 * Turns SDL events into input system state and into presses, drags and clicks on UI widgets.
 * Handle() converts mouse and finger positions to pixels with y up, updates the input system
 * first, then calls PointerDown(), PointerMove() or PointerUp(). A press hit-tests the canvases
 * and stores weak references to the object that took it and to the nearest widget; moves and the
 * release work from that record until the release removes it. _focusedField links separate events:
 * a click on an input field sets it, the next press clears it, and typed text goes there in
 * between.
 */
#include "Engine/Presentation/InputBridge.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/OnScreenStick.h"
#include "Engine/Presentation/CanvasSpace.h"
#include "Engine/Presentation/UiRenderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace Engine::Presentation {

namespace {

constexpr int MOUSE_POINTER = -1;

// The dynamic_cast accepts derived types as well, so asking for Graphic finds its subclasses.
// Components that are not active and enabled are passed over, the first match wins, and the
// returned pointer is not owning.
template <class T>
T* EnabledOn(const Engine::GameObject& object)
{
    for (const auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsActiveAndEnabled()) return typed;
    return nullptr;
}

std::shared_ptr<Engine::GameObject> Parent(const Engine::GameObject& object)
{
    const auto parent = object.Transform()->Parent();
    return parent ? parent->GameObject() : nullptr;
}

// The object itself or its nearest parent that has an active T.
template <class T>
std::shared_ptr<Engine::GameObject> NearestWith(std::shared_ptr<Engine::GameObject> object)
{
    while (object && !EnabledOn<T>(*object)) object = Parent(*object);
    return object;
}

// Tests the upright box between opposite corners in screen pixels, edges included. Taking min and
// max keeps the test right when a mirrored object has its corners swapped.
bool Contains(const Engine::GameObject& object, const CanvasSpace& space, Engine::Vector2 screen)
{
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object.Transform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector2 a = space.ToScreen(corners[0]), b = space.ToScreen(corners[2]);
    return screen.x >= std::min(a.x, b.x) && screen.x <= std::max(a.x, b.x) && screen.y >= std::min(a.y, b.y) &&
           screen.y <= std::max(a.y, b.y);
}

// Slider value from the pointer's place across the slider's rectangle.
void Slide(Engine::UI::Slider& slider, Engine::Vector2 screen, int width, int height, Engine::GameObject& canvas)
{
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(slider.GameObject()->Transform());
    if (!rect || !slider.IsInteractable()) return;
    const CanvasSpace space = CanvasSpace::Of(canvas, width, height);
    const auto corners = rect->GetWorldCorners();
    const float left = space.ToScreen(corners[0]).x, right = space.ToScreen(corners[2]).x;
    if (right <= left) return;
    // With the slider from 100 to 300, a pointer at 150 gives 0.25; a drag past either end stays
    // at 0 or 1.
    slider.SetNormalizedValue(std::clamp((screen.x - left) / (right - left), 0.0f, 1.0f));
}

// Climbs from the object itself to the nearest ancestor in the list. The listed pointers are only
// compared, not dereferenced.
Engine::GameObject* CanvasOf(const Engine::GameObject& object, const std::vector<Engine::GameObject*>& canvases)
{
    for (auto transform = object.Transform(); transform; transform = transform->Parent())
        for (Engine::GameObject* canvas : canvases)
            if (transform->GameObject().get() == canvas) return canvas;
    return nullptr;
}

const char* GamepadButtonPath(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "<Gamepad>/buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "<Gamepad>/buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "<Gamepad>/buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "<Gamepad>/buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK: return "<Gamepad>/select";
    case SDL_CONTROLLER_BUTTON_START: return "<Gamepad>/start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "<Gamepad>/leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "<Gamepad>/rightShoulder";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "<Gamepad>/leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "<Gamepad>/rightStickPress";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "<Gamepad>/dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "<Gamepad>/dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "<Gamepad>/dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "<Gamepad>/dpad/right";
    default: return nullptr;
    }
}

// Sint16 reaches -32768, which would give slightly less than -1 without the clamp.
float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

} // namespace

InputBridge::InputBridge(UiRenderer& ui) : _ui(ui)
{
    _pointers.reserve(11);
    // A failure here costs only gamepad input: the message is printed and construction goes on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) std::fprintf(stderr, "No gamepads: %s\n", SDL_GetError());
}

InputBridge::~InputBridge()
{
    // Controllers have to be closed while their subsystem is still running.
    for (_SDL_GameController* controller : _controllers) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// An empty result means the key has no path, and Handle() then sends nothing to the input system.
// Scancodes name positions on the keyboard, not printed letters, so the paths do not follow the
// user's layout.
std::string InputBridge::KeyPath(int scancode)
{
    const auto code = static_cast<SDL_Scancode>(scancode);
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return std::string("<Keyboard>/") + static_cast<char>('a' + (code - SDL_SCANCODE_A));
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 cannot be computed this way and has its
    // own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::string("<Keyboard>/") + static_cast<char>('1' + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return "<Keyboard>/f" + std::to_string(1 + code - SDL_SCANCODE_F1);
    switch (code) {
    case SDL_SCANCODE_0: return "<Keyboard>/0";
    case SDL_SCANCODE_SPACE: return "<Keyboard>/space";
    case SDL_SCANCODE_RETURN: return "<Keyboard>/enter";
    case SDL_SCANCODE_KP_ENTER: return "<Keyboard>/numpadEnter";
    case SDL_SCANCODE_ESCAPE: return "<Keyboard>/escape";
    case SDL_SCANCODE_TAB: return "<Keyboard>/tab";
    case SDL_SCANCODE_BACKSPACE: return "<Keyboard>/backspace";
    case SDL_SCANCODE_GRAVE: return "<Keyboard>/backquote";
    case SDL_SCANCODE_LCTRL: return "<Keyboard>/leftCtrl";
    case SDL_SCANCODE_RCTRL: return "<Keyboard>/rightCtrl";
    case SDL_SCANCODE_LSHIFT: return "<Keyboard>/leftShift";
    case SDL_SCANCODE_RSHIFT: return "<Keyboard>/rightShift";
    case SDL_SCANCODE_LALT: return "<Keyboard>/leftAlt";
    case SDL_SCANCODE_RALT: return "<Keyboard>/rightAlt";
    case SDL_SCANCODE_UP: return "<Keyboard>/upArrow";
    case SDL_SCANCODE_DOWN: return "<Keyboard>/downArrow";
    case SDL_SCANCODE_LEFT: return "<Keyboard>/leftArrow";
    case SDL_SCANCODE_RIGHT: return "<Keyboard>/rightArrow";
    default: return {};
    }
}

// width and height are the render size in pixels, windowWidth and windowHeight the size mouse
// positions are reported in. HitTest() works with Screen::Width() and Screen::Height(), so the
// render size passed here has to agree with those.
void InputBridge::Handle(const SDL_Event& event, int width, int height, int windowWidth, int windowHeight)
{
    auto& input = Engine::Input::InputSystem::Current();
    const float sx = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    // Scales to render pixels and flips y. With an 800x600 window rendered at 1600x1200, (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100).
    auto mouse = [&](int x, int y) {
        return Engine::Vector2{static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
    };
    // SDL gives finger positions as fractions of the window, so no window scale is applied: (0.25,
    // 0.25) at 1600x1200 becomes (400, 900).
    auto finger = [&](float x, float y) {
        return Engine::Vector2{x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height)};
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key counts as one press and Return submits once.
        if (event.key.repeat != 0) break;
        const std::string path = KeyPath(event.key.keysym.scancode);
        if (!path.empty()) input.SetPressed(path, event.type == SDL_KEYDOWN);
        // The weak reference may outlast its field, so the field has to lock, be alive to the
        // engine and still carry an enabled InputField.
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN)
            if (const auto field = _focusedField.lock(); field && Engine::IsAlive(field))
                if (auto* typed = EnabledOn<Engine::UI::InputField>(*field)) typed->Submit();
        break;
    }
    case SDL_TEXTINPUT:
        if (const auto field = _focusedField.lock(); field && Engine::IsAlive(field))
            if (auto* typed = EnabledOn<Engine::UI::InputField>(*field)) typed->Type(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        input.SetMousePosition(mouse(event.motion.x, event.motion.y));
        // Without a pressed left button the mouse has no pointer record, so plain hovering has no
        // effect on the UI.
        PointerMove(MOUSE_POINTER, mouse(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break; // the touch itself is handled
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const char* path = event.button.button == SDL_BUTTON_LEFT     ? "<Mouse>/leftButton"
                           : event.button.button == SDL_BUTTON_RIGHT  ? "<Mouse>/rightButton"
                           : event.button.button == SDL_BUTTON_MIDDLE ? "<Mouse>/middleButton"
                                                                      : nullptr;
        if (path != nullptr) input.SetPressed(path, down);
        const Engine::Vector2 at = mouse(event.button.x, event.button.y);
        input.SetMousePosition(at);
        // Only the left button drives the UI; right and middle reach the input system alone, and
        // other buttons just update the position.
        if (event.button.button == SDL_BUTTON_LEFT) down ? PointerDown(MOUSE_POINTER, at) : PointerUp(MOUSE_POINTER, at);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int id = static_cast<int>(event.tfinger.fingerId);
        const Engine::Vector2 at = finger(event.tfinger.x, event.tfinger.y);
        if (event.type == SDL_FINGERUP) {
            input.EndTouch(id);
            PointerUp(id, at);
        } else {
            input.SetTouch(id, at);
            event.type == SDL_FINGERDOWN ? PointerDown(id, at) : PointerMove(id, at);
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // SDL delivers controller axis and button events only for opened controllers. All opened
        // ones write to the same Gamepad paths.
        if (_SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) _controllers.push_back(controller);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        const float value = Axis(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY: {
            const bool left = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            const char* path = left ? "<Gamepad>/leftStick" : "<Gamepad>/rightStick";
            // The latest set value, not the frame's sample, so two axes in one frame combine.
            Engine::Vector2 stick = input.CurrentValue(input.ControlIndex(path));
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX)
                stick.x = value;
            else
                stick.y = -value; // SDL's y grows downwards
            input.SetValue(path, stick);
            break;
        }
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.SetValue("<Gamepad>/leftTrigger", std::max(0.0f, value)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.SetValue("<Gamepad>/rightTrigger", std::max(0.0f, value)); break;
        default: break;
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* path = GamepadButtonPath(event.cbutton.button))
            input.SetPressed(path, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default: break;
    }
}

Engine::GameObject* InputBridge::HitTest(Engine::Vector2 screen)
{
    // Refreshes the list that Canvases() returns; PointerDown() relies on this when it looks up a
    // slider's canvas.
    _ui.CollectCanvases();
    const int width = Engine::Rendering::Screen::Width();
    const int height = Engine::Rendering::Screen::Height();
    const auto& canvases = _ui.Canvases();
    // Goes from the last canvas to the first and stops at the first hit, so a later canvas covers
    // earlier ones.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const CanvasSpace space = CanvasSpace::Of(**it, width, height);
        Engine::GameObject* hit = nullptr;
        // Later in the hierarchy draws on top: the last hit of the walk wins.
        auto visit = [&](auto& self, Engine::GameObject& object) -> void {
            // An inactive object hides its whole subtree, while one that merely fails the test
            // below still has its children visited, so a child reaching outside its parent can be
            // hit.
            if (!object.ActiveInHierarchy()) return;
            if (const auto* graphic = EnabledOn<Engine::UI::Graphic>(object);
                graphic && graphic->RaycastTarget() && Contains(object, space, screen) &&
                Engine::UI::CanvasGroup::AllowsRaycasts(object))
                hit = &object;
            for (const auto& child : object.Transform()->Children()) self(self, *child);
        };
        visit(visit, **it);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

// The result points into _pointers and must not be used after an entry is added or erased.
InputBridge::Pointer* InputBridge::FindPointer(int id)
{
    for (Pointer& pointer : _pointers)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

void InputBridge::PointerDown(int id, Engine::Vector2 position)
{
    Engine::GameObject* hit = HitTest(position);
    Pointer* pointer = FindPointer(id);
    // A second press without a release in between reuses the entry, so an id occurs at most once.
    if (pointer == nullptr) {
        _pointers.push_back({id, {}, {}});
        pointer = &_pointers.back();
    }
    // Clears what an earlier press left. A press also drops the text focus, even one on the
    // focused field, which gets it back on release. This comes before the early return so that a
    // press on empty space does the same.
    pointer->pressed.reset();
    pointer->clickable.reset();
    _focusedField.reset();
    SDL_StopTextInput();
    if (hit == nullptr) return;
    const Engine::UI::PointerEventData data{id, position};
    // Offers the press to the hit object and then to its ancestors until a call returns more than
    // 0; that object gets the later PointerUp.
    for (auto object = hit->Transform()->GameObject(); object; object = Parent(*object))
        if (Engine::UI::EventSystem::PointerDown(*object, data) > 0) {
            pointer->pressed = object;
            break;
        }
    // Searched separately from the press handler, so the two may be different objects: a child
    // that takes the press leaves the button around it clickable.
    const auto start = hit->Transform()->GameObject();
    std::shared_ptr<Engine::GameObject> clickable;
    for (auto object = start; object && !clickable; object = Parent(*object))
        if (EnabledOn<Engine::UI::Button>(*object) || EnabledOn<Engine::UI::Toggle>(*object) ||
            EnabledOn<Engine::UI::Dropdown>(*object) || EnabledOn<Engine::UI::InputField>(*object) ||
            EnabledOn<Engine::UI::Slider>(*object))
            clickable = object;
    pointer->clickable = clickable;
    // A slider jumps to the pointer on the press itself and follows it in PointerMove(); the
    // release does not change it.
    if (clickable)
        if (auto* slider = EnabledOn<Engine::UI::Slider>(*clickable))
            if (Engine::GameObject* canvas = CanvasOf(*clickable, _ui.Canvases()))
                Slide(*slider, position, Engine::Rendering::Screen::Width(), Engine::Rendering::Screen::Height(), *canvas);
}

void InputBridge::PointerMove(int id, Engine::Vector2 position)
{
    Pointer* pointer = FindPointer(id);
    if (pointer == nullptr) return;
    const Engine::UI::PointerEventData data{id, position};
    // Drags go to the object that took the press, wherever the pointer is now, so a stick keeps
    // following outside its own rectangle.
    if (const auto pressed = pointer->pressed.lock(); pressed && Engine::IsAlive(pressed))
        if (auto* stick = EnabledOn<Engine::Input::OnScreenStick>(*pressed)) stick->OnDrag(data);
    if (const auto clickable = pointer->clickable.lock(); clickable && Engine::IsAlive(clickable))
        if (auto* slider = EnabledOn<Engine::UI::Slider>(*clickable))
            if (Engine::GameObject* canvas = CanvasOf(*clickable, _ui.Canvases()))
                Slide(*slider, position, Engine::Rendering::Screen::Width(), Engine::Rendering::Screen::Height(), *canvas);
}

void InputBridge::PointerUp(int id, Engine::Vector2 position)
{
    Pointer* pointer = FindPointer(id);
    if (pointer == nullptr) return;
    const Engine::UI::PointerEventData data{id, position};
    // Locked before the erase, which invalidates pointer. Holding shared references also keeps
    // both objects in memory while the handlers below run.
    const auto pressed = pointer->pressed.lock();
    const auto clickable = pointer->clickable.lock();
    _pointers.erase(_pointers.begin() + (pointer - _pointers.data()));
    if (pressed && Engine::IsAlive(pressed)) Engine::UI::EventSystem::PointerUp(*pressed, data);
    // Checked after PointerUp() has run, since its handler may have destroyed the widget.
    if (!clickable || !Engine::IsAlive(clickable)) return;
    // A click is a release over the widget that was pressed.
    std::shared_ptr<Engine::GameObject> over;
    // Climbing from the hit lets a release over a child, such as a button's label, count for the
    // widget; sliding off before the release cancels the click.
    if (Engine::GameObject* hit = HitTest(position)) over = hit->Transform()->GameObject();
    while (over && over != clickable) over = Parent(*over);
    if (!over) return;
    // When one object carries several widgets, only the first match in this order gets the click.
    if (auto* button = EnabledOn<Engine::UI::Button>(*clickable)) {
        button->Click();
    } else if (auto* toggle = EnabledOn<Engine::UI::Toggle>(*clickable)) {
        toggle->Click();
    } else if (auto* dropdown = EnabledOn<Engine::UI::Dropdown>(*clickable)) {
        // Each click steps to the next option and wraps: with three options, value 2 becomes (2 +
        // 1) % 3 = 0. The empty check also prevents a modulo by zero.
        if (dropdown->IsInteractable() && !dropdown->Options().empty())
            dropdown->SetValue((dropdown->Value() + 1) % static_cast<int>(dropdown->Options().size()));
    } else if (auto* field = EnabledOn<Engine::UI::InputField>(*clickable)) {
        if (field->IsInteractable()) {
            // From here SDL_TEXTINPUT events reach this field through Handle(), until the next
            // press.
            _focusedField = clickable;
            SDL_StartTextInput();
        }
    }
}

} // namespace Engine::Presentation
