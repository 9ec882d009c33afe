#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {
class GameObject;
}

namespace Engine::Presentation {

class UiRenderer;

// Feeds the window's device events to the engine. Keys set the "<Keyboard>/<key>" controls the
// input actions bind; mouse buttons set "<Mouse>/leftButton" (right, middle) and the mouse
// position; a gamepad sets "<Gamepad>/leftStick", "rightStick" (up positive), "leftTrigger",
// "rightTrigger", "buttonSouth" ... "start", "select", "leftShoulder", "rightShoulder" and
// "dpad/up" ...; touches become the input system's touches. Mouse buttons and touches are also
// pointers on the UI: the topmost raycast-target graphic under one, whose canvas groups let
// rays through, takes the pointer-down (at it or the nearest parent with handlers), the
// pointer-up, the drag (on-screen sticks, sliders) and, released over the same widget, a click
// of its nearest button or toggle (a dropdown steps to its next option; an input field takes the
// typed text until another click, Enter submits it).
class InputBridge {
public:
    explicit InputBridge(UiRenderer& ui);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // One event, for a drawable of width x height pixels in a window of windowWidth x windowHeight.
    void Handle(const SDL_Event& event, int width, int height, int windowWidth, int windowHeight);

    // The control path of an SDL scancode ("<Keyboard>/space"), empty for keys the game does not name.
    static std::string KeyPath(int scancode);

    // The topmost UI object under a screen point (pixels, 0 at the bottom), or null.
    Engine::GameObject* HitTest(Engine::Vector2 screen);

private:
    struct Pointer {
        int id;
        std::weak_ptr<Engine::GameObject> pressed;   // got the pointer-down
        std::weak_ptr<Engine::GameObject> clickable; // the widget a release over it clicks
    };

    void PointerDown(int id, Engine::Vector2 position);
    void PointerMove(int id, Engine::Vector2 position);
    void PointerUp(int id, Engine::Vector2 position);
    Pointer* FindPointer(int id);

    UiRenderer& _ui;
    std::vector<Pointer> _pointers;
    std::weak_ptr<Engine::GameObject> _focusedField;
    std::vector<_SDL_GameController*> _controllers;
};

} // namespace Engine::Presentation
