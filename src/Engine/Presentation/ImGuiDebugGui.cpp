/*
 * Translates begin/end style GUI calls into Dear ImGui calls, with _groups as the stack of open
 * layouts. Items inside a window pass through NextItem(), which places them and pushes an id that
 * the item, or the matching End call of a group, pops again. Begin and End calls therefore have to
 * pair up and nest within one window and frame.
 */
#include "Engine/Presentation/ImGuiDebugGui.h"

#include <fmt/format.h>
#include <imgui.h>

namespace Engine::Presentation {

namespace {

ImVec2 Size(Engine::UI::GuiSize size)
{
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

} // namespace

// The first item of a horizontal group starts the line and later ones join it. The pushed number
// restarts at 1 in each window, so buttons with equal text stay distinct, and an item keeps its id
// across frames while the order of calls is unchanged.
void ImGuiDebugGui::NextItem()
{
    if (!_groups.empty() && _groups.back().horizontal) {
        if (!_groups.back().first) ImGui::SameLine();
        _groups.back().first = false;
    }
    ImGui::PushID(++_items);
}

void ImGuiDebugGui::BeginWindow(int id, Engine::Rect& rect, std::string_view title)
{
    if (!_inFrame) return;
    // The rect places the window when it appears; after that ImGui owns the position, which is
    // copied back to the caller below.
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Appearing);
    if (rect.width > 0 && rect.height > 0) ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Appearing);
    // ImGui hides what follows ##, but it is part of the window's identity: title Log with id 3
    // becomes Log##debug3.
    _label = fmt::format("{0}##debug{1}", title, id);
    ImGui::Begin(_label.c_str());
    const ImVec2 at = ImGui::GetWindowPos();
    rect.x = at.x;
    rect.y = at.y;
    _windowOpen = true;
    _groups.clear();
    _items = 0;
}

void ImGuiDebugGui::EndWindow()
{
    if (!_inFrame || !_windowOpen) return;
    ImGui::End();
    _windowOpen = false;
}

void ImGuiDebugGui::BeginVertical(std::string_view)
{
    if (!_inFrame) return;
    NextItem();
    ImGui::BeginGroup();
    _groups.push_back({false, true});
}

void ImGuiDebugGui::EndVertical()
{
    if (!_inFrame || _groups.empty()) return;
    _groups.pop_back();
    ImGui::EndGroup();
    ImGui::PopID();
}

void ImGuiDebugGui::BeginHorizontal(std::string_view)
{
    if (!_inFrame) return;
    NextItem();
    ImGui::BeginGroup();
    _groups.push_back({true, true});
}

void ImGuiDebugGui::EndHorizontal() { EndVertical(); }

Engine::Vector2 ImGuiDebugGui::BeginScrollView(Engine::Vector2 scrollPosition, Engine::UI::GuiSize size)
{
    if (!_inFrame) return scrollPosition;
    NextItem();
    ImGui::BeginChild("scroll", Size(size), false, ImGuiWindowFlags_HorizontalScrollbar);
    _groups.push_back({false, true});
    // ImGui keeps the scroll offset itself, so the passed position is handed back only outside a
    // frame.
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void ImGuiDebugGui::EndScrollView()
{
    if (!_inFrame || _groups.empty()) return;
    _groups.pop_back();
    ImGui::EndChild();
    ImGui::PopID();
}

void ImGuiDebugGui::Label(std::string_view text, Engine::UI::GuiSize)
{
    if (!_inFrame) return;
    NextItem();
    // Passed as a begin/end pair because a string_view need not end in a zero.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopID();
}

bool ImGuiDebugGui::Button(std::string_view text, Engine::UI::GuiSize size)
{
    if (!_inFrame) return false;
    NextItem();
    _label.assign(text);
    const bool pressed = ImGui::Button(_label.c_str(), Size(size));
    ImGui::PopID();
    return pressed;
}

bool ImGuiDebugGui::Button(Engine::Rect rect, std::string_view text)
{
    if (!_inFrame) return false;
    // A button at a fixed place gets a transparent, undecorated window of its own. The counter
    // restarts each frame, so the window's name depends on the order of these calls.
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowBgAlpha(0.0f);
    const std::string name = fmt::format("##fixed{0}", ++_fixedButtons);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    _label.assign(text);
    const bool pressed = ImGui::Button(_label.c_str(), {rect.width, rect.height});
    ImGui::End();
    return pressed;
}

} // namespace Engine::Presentation
