/*
 * Runs the debug GUI pass on the render hook and implements the recorder that stands in for a real
 * GUI. Each pass clears the recorder's entries, then raises OnGui, and the handlers' calls append
 * entries in drawing order. Presses and drags are queued between passes and used up when a
 * matching button or window is drawn.
 */
#include "Engine/UI/DebugGui.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/DebugGuiRecorder.h"

namespace Engine::UI {

// Starting with a recorder makes _gui non-null from the outset, which Gui() and RunPass() rely on
// when they dereference it. The hook is bound to this very object.
DebugGui::DebugGui() : _gui(std::make_shared<DebugGuiRecorder>()) {
    Runtime::Hooks().OnRender.Subscribe(Engine::Action<>::Bind<&DebugGui::RunPass>(this));
}

DebugGui& DebugGui::Current() { return *Runtime::GetService<DebugGui>(); }

void DebugGui::SetGui(std::shared_ptr<IDebugGui> gui) {
    // A null GUI is ignored and the current one stays, keeping _gui non-null.
    if (gui) _gui = std::move(gui);
}

std::shared_ptr<DebugGuiRecorder> DebugGui::Recorder() const { return std::dynamic_pointer_cast<DebugGuiRecorder>(_gui); }

void DebugGui::RunPass() {
    // Keep the GUI alive through the pass even if a handler replaces it.
    const std::shared_ptr<IDebugGui> gui = _gui;
    // Clearing at the start, not the end, leaves the last pass's entries readable until the next
    // one begins.
    if (auto* recorder = dynamic_cast<DebugGuiRecorder*>(gui.get())) recorder->BeginPass();
    OnGui.Invoke(*gui);
}

// Recorder

void DebugGuiRecorder::BeginPass() { _entries.clear(); }

std::vector<std::string> DebugGuiRecorder::Texts(Kind kind) const {
    std::vector<std::string> out;
    for (const Entry& e : _entries)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

bool DebugGuiRecorder::HasWindow(int id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const Entry& e) { return e.kind == Kind::BeginWindow && e.id == id; });
}

// Uses up one queued press per matching button. With "OK" queued once and two "OK" buttons drawn,
// the first returns true and the second false. A press that matches nothing stays queued for later
// passes.
bool DebugGuiRecorder::TakePress(std::string_view text) {
    auto it = std::find(_pressed.begin(), _pressed.end(), text);
    if (it == _pressed.end()) return false;
    _pressed.erase(it);
    return true;
}

void DebugGuiRecorder::BeginWindow(int id, Engine::Rect& rect, std::string_view title) {
    _entries.push_back({Kind::BeginWindow, std::string(title), id, rect, {}});
    // Keeps the address of the caller's rectangle so DragWindow can move it in place; the
    // rectangle must stay alive until EndWindow. Only one window is tracked, so windows cannot
    // nest.
    _window = &rect;
    _windowId = id;
}

void DebugGuiRecorder::EndWindow() {
    _entries.push_back({Kind::EndWindow, {}, _windowId, {}, {}});
    _window = nullptr;
    _windowId = -1;
}

void DebugGuiRecorder::DragWindow() {
    _entries.push_back({Kind::DragWindow, {}, _windowId, {}, {}});
    // Outside a window the call is still recorded, with id -1, but moves nothing.
    if (_window == nullptr) return;
    for (auto it = _drags.begin(); it != _drags.end(); ++it) {
        if (it->id != _windowId) continue;
        _window->x = it->position.x;
        _window->y = it->position.y;
        // Erasing invalidates the iterator, so the loop must end here. Two drags queued for one
        // window are therefore applied by two DragWindow calls, oldest first. The entry from
        // BeginWindow keeps the position from before the move.
        _drags.erase(it);
        return;
    }
}

void DebugGuiRecorder::BeginVertical(std::string_view style) { _entries.push_back({Kind::BeginVertical, std::string(style), -1, {}, {}}); }
void DebugGuiRecorder::EndVertical() { _entries.push_back({Kind::EndVertical, {}, -1, {}, {}}); }
void DebugGuiRecorder::BeginHorizontal(std::string_view style) { _entries.push_back({Kind::BeginHorizontal, std::string(style), -1, {}, {}}); }
void DebugGuiRecorder::EndHorizontal() { _entries.push_back({Kind::EndHorizontal, {}, -1, {}, {}}); }

Engine::Vector2 DebugGuiRecorder::BeginScrollView(Engine::Vector2 scrollPosition, GuiSize size) {
    _entries.push_back({Kind::BeginScrollView, {}, -1, {}, size});
    // The recorder does no scrolling, so the caller gets its own position back.
    return scrollPosition;
}

void DebugGuiRecorder::EndScrollView() { _entries.push_back({Kind::EndScrollView, {}, -1, {}, {}}); }

void DebugGuiRecorder::Label(std::string_view text, GuiSize size) { _entries.push_back({Kind::Label, std::string(text), -1, {}, size}); }

bool DebugGuiRecorder::Button(std::string_view text, GuiSize size) {
    _entries.push_back({Kind::Button, std::string(text), -1, {}, size});
    return TakePress(text);
}

bool DebugGuiRecorder::Button(Engine::Rect rect, std::string_view text) {
    _entries.push_back({Kind::Button, std::string(text), -1, rect, {rect.width, rect.height}});
    return TakePress(text);
}

} // namespace Engine::UI
