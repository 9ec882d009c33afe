#pragma once

#include <string>
#include <vector>

#include "Engine/UI/IDebugGui.h"

namespace Engine::UI {

// The headless debug GUI: records each pass's calls for tests to read, and plays the player's
// presses and drags that tests queue for the next pass.
class DebugGuiRecorder : public IDebugGui {
public:
    enum class Kind { BeginWindow, EndWindow, DragWindow, BeginVertical, EndVertical, BeginHorizontal,
                      EndHorizontal, BeginScrollView, EndScrollView, Label, Button };

    struct Entry {
        Kind kind;
        std::string text;   // title, label, button text or style
        int id = -1;        // window id (windows only)
        Engine::Rect rect;  // window or fixed button rectangle
        GuiSize size;
    };

    // Calls of the current pass (cleared by BeginPass).
    const std::vector<Entry>& Entries() const noexcept { return _entries; }
    void BeginPass();

    // The texts of the buttons and labels drawn this pass, in order.
    std::vector<std::string> Texts(Kind kind) const;
    bool HasWindow(int id) const;

    // The next pass: the first button with this text reports a press (once).
    void PressButton(std::string text) { _pressed.push_back(std::move(text)); }
    // The next pass: a window with this id that calls DragWindow moves to this position.
    void DragWindowTo(int id, Engine::Vector2 position) { _drags.push_back({id, position}); }

    void BeginWindow(int id, Engine::Rect& rect, std::string_view title) override;
    void EndWindow() override;
    void DragWindow() override;
    void BeginVertical(std::string_view style = {}) override;
    void EndVertical() override;
    void BeginHorizontal(std::string_view style = {}) override;
    void EndHorizontal() override;
    Engine::Vector2 BeginScrollView(Engine::Vector2 scrollPosition, GuiSize size) override;
    void EndScrollView() override;
    void Label(std::string_view text, GuiSize size = {}) override;
    bool Button(std::string_view text, GuiSize size = {}) override;
    bool Button(Engine::Rect rect, std::string_view text) override;

private:
    struct Drag {
        int id;
        Engine::Vector2 position;
    };
    bool TakePress(std::string_view text);

    std::vector<Entry> _entries;
    std::vector<std::string> _pressed;
    std::vector<Drag> _drags;
    Engine::Rect* _window = nullptr; // the open window's rectangle, for DragWindow
    int _windowId = -1;
};

} // namespace Engine::UI
