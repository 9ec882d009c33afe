#pragma once

#include <string>
#include <vector>

#include "Engine/UI/IDebugGui.h"

namespace Engine::Presentation {

// The debug windows drawn with Dear ImGui. Calls made outside a GUI frame (a frame stepped
// without the presenter) draw nothing and press nothing. ImGui's windows move by their title
// bars, so DragWindow needs to do nothing.
class ImGuiDebugGui : public virtual Engine::UI::IDebugGui {
public:
    void BeginFrame() noexcept { _inFrame = true; _fixedButtons = 0; }
    void EndFrame() noexcept { _inFrame = false; }

    void BeginWindow(int id, Engine::Rect& rect, std::string_view title) override;
    void EndWindow() override;
    void DragWindow() override {}
    void BeginVertical(std::string_view style = {}) override;
    void EndVertical() override;
    void BeginHorizontal(std::string_view style = {}) override;
    void EndHorizontal() override;
    Engine::Vector2 BeginScrollView(Engine::Vector2 scrollPosition, Engine::UI::GuiSize size) override;
    void EndScrollView() override;
    void Label(std::string_view text, Engine::UI::GuiSize size = {}) override;
    bool Button(std::string_view text, Engine::UI::GuiSize size = {}) override;
    bool Button(Engine::Rect rect, std::string_view text) override;

private:
    // Lays items of a horizontal group side by side.
    void NextItem();

    bool _inFrame = false;
    bool _windowOpen = false;
    Engine::Rect* _rect = nullptr;
    struct Group {
        bool horizontal;
        bool first;
    };
    std::vector<Group> _groups;
    int _items = 0;
    int _fixedButtons = 0;
    std::string _label;
};

} // namespace Engine::Presentation
