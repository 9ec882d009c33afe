/*
 * Builds a debug console from JSON kept in memory and gives tests access to its parts. The rig
 * fills a memory asset source with the canvas, the list entry and a hero stat config, and an asset
 * database over that source loads them when a console is made. The static helpers take any console
 * and find its parts by child index, so they depend on the order of the children in the canvas
 * JSON.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/InputField.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Modules/BaseUI/BaseButton.h"

namespace ConsoleTesting {

// A console canvas as authored: open button, panel with close and enter buttons, the input, the
// output text and the list view with its content; list entries come from the entry template.
inline constexpr const char* CONSOLE = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "DebugConsoleCanvas",
  "components": [{"$type": "Game::Gameplay::GameDebug::DebugConsole", "panel": {"$ref": "panel"}, "inputField": {"$ref": "input"},
    "outputText": {"$ref": "output"}, "openButton": {"$ref": "open"}, "closeButton": {"$ref": "close"},
    "enterButton": {"$ref": "enter"}, "tabQuests": {"$ref": "list"}, "contentPanel": {"$ref": "content"},
    "itemEntryTemplate": {"$asset": "Templates/Entry.json"}, "heroStatConfig": {"$asset": "Configs/HeroStats.json"}}],
  "children": [
    {"name": "Open", "components": [{"$type": "Engine::UI::Button", "$id": "openUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "open", "button": {"$ref": "openUi"}}]},
    {"name": "Panel", "$id": "panel", "children": [
      {"name": "Close", "components": [{"$type": "Engine::UI::Button", "$id": "closeUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "close", "button": {"$ref": "closeUi"}}]},
      {"name": "Enter", "components": [{"$type": "Engine::UI::Button", "$id": "enterUi"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "enter", "button": {"$ref": "enterUi"}}]},
      {"name": "CommandInput", "components": [{"$type": "Engine::UI::InputField", "$id": "input"}]},
      {"name": "Text", "components": [{"$type": "Engine::UI::Text", "$id": "output"}]},
      {"name": "QuestList", "$id": "list", "children": [{"name": "Content", "transform": {"$id": "content"}}]}]}]}})";

// The button sits on the root beside the entry view, so a test can get it from the entry itself
// and click it.
inline constexpr const char* ENTRY = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "ItemEntryUI",
  "components": [{"$type": "Engine::UI::Button", "$id": "button"},
                 {"$type": "Game::Gameplay::GameDebug::DebugItemEntryView", "button": {"$ref": "button"}, "label": {"$ref": "label"}}],
  "children": [{"name": "Text", "components": [{"$type": "Engine::UI::Text", "$id": "label"}]}]}})";

// The console's files in memory; MakeConsole instantiates one.
struct ConsoleRig {
    // The paths have to match the "$asset" references in the canvas JSON, and the files have to be
    // in place before the first load. Both members are already built when this body runs.
    ConsoleRig() {
        files->Set("Templates/Entry.json", ENTRY);
        files->Set("Templates/Console.json", CONSOLE);
        files->Set("Configs/HeroStats.json", R"({"$type": "Game::Gameplay::HeroStatConfig", "RunSpeed": 4.5})");
    }

    // Each call makes another console from the same template, which is how a test gets a second
    // one. A failed instantiation gives null; the loaded template itself is used unchecked, so its
    // path must exist.
    std::shared_ptr<Game::Gameplay::GameDebug::DebugConsole> MakeConsole() {
        auto object = assets.Load<Engine::ObjectTemplate>("Templates/Console.json")->Instantiate();
        return object ? object->GetComponent<Game::Gameplay::GameDebug::DebugConsole>() : nullptr;
    }

    // The panel is the second child of the canvas, after the open button.
    static Engine::GameObject& Panel(Game::Gameplay::GameDebug::DebugConsole& console) {
        return *console.Transform()->GetChild(1)->GameObject();
    }
    static Modules::BaseUI::BaseButton& Open(Game::Gameplay::GameDebug::DebugConsole& console) {
        // The JSON holds a SimpleButton; it is looked up here by its base type.
        return *console.Transform()->GetChild(0)->GameObject()->GetComponent<Modules::BaseUI::BaseButton>();
    }
    static Engine::UI::InputField& Input(Game::Gameplay::GameDebug::DebugConsole& console) {
        // Within the panel the input comes third, after the close and enter buttons.
        return *console.Transform()->GetChild(1)->GetChild(2)->GameObject()->GetComponent<Engine::UI::InputField>();
    }
    // The lines of the entries the list view shows, in order.
    static std::vector<std::string> Lines(const Game::Gameplay::GameDebug::DebugConsole& console) {
        std::vector<std::string> lines;
        for (const auto& entry : console.ActiveEntries()) lines.push_back(entry->Command());
        return lines;
    }
    static std::vector<std::string> Labels(const Game::Gameplay::GameDebug::DebugConsole& console) {
        std::vector<std::string> labels;
        for (const auto& entry : console.ActiveEntries()) labels.push_back(entry->Label());
        return labels;
    }
    // The output's lines, newest first.
    static std::vector<std::string> Output(const Game::Gameplay::GameDebug::DebugConsole& console) {
        std::vector<std::string> lines;
        const std::string& text = console.OutputText();
        std::size_t from = 0;
        // A line counts once its newline is found, so "b\na\n" gives "b" and "a", an empty text
        // gives nothing, and text after the last newline is left out.
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) lines.push_back(text.substr(from, end - from));
        return lines;
    }

    // The source must stay declared before the database, since members are initialized in order of
    // declaration and the database is built from it.
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
};

} // namespace ConsoleTesting
