#pragma once

#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/GuiSize.h"

namespace Engine::UI {

// Immediate-mode debug windows, drawn anew on every GUI pass. Headless the recorder implements
// it; a window build draws the same calls. Rectangles are screen pixels, y down.
class IDebugGui : virtual public Engine::Object {
public:
    // A window's content lies between BeginWindow and EndWindow (always call EndWindow). `rect`
    // is where the caller keeps the window; the call writes back where it now is (moved by a drag).
    virtual void BeginWindow(int id, Engine::Rect& rect, std::string_view title) = 0;
    virtual void EndWindow() = 0;
    // Inside a window: lets the player drag the whole window.
    virtual void DragWindow() = 0;

    // Layout groups; `style` names a skin style ("box"), empty for none.
    virtual void BeginVertical(std::string_view style = {}) = 0;
    virtual void EndVertical() = 0;
    virtual void BeginHorizontal(std::string_view style = {}) = 0;
    virtual void EndHorizontal() = 0;
    // A scroll area of the given size; returns the scroll offset after the player's scrolling.
    virtual Engine::Vector2 BeginScrollView(Engine::Vector2 scrollPosition, GuiSize size) = 0;
    virtual void EndScrollView() = 0;

    virtual void Label(std::string_view text, GuiSize size = {}) = 0;
    // True on the pass in which the player pressed it.
    virtual bool Button(std::string_view text, GuiSize size = {}) = 0;
    // A button at a fixed place, outside any window.
    virtual bool Button(Engine::Rect rect, std::string_view text) = 0;
};

} // namespace Engine::UI
