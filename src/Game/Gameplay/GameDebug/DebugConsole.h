#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/GameDebug/DebugItemEntryView.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Gameplay {
class HeroStatConfig;
}

namespace Game::Gameplay::GameDebug {

// The testers' text console: a typed line is split into a word and its arguments and run as a
// command; the answer goes on top of the output. Beside the input it lists ready-made lines that a
// click copies into the input. One console is live at a time.
class DebugConsole : public Engine::Component {
public:
    static std::shared_ptr<DebugConsole> Instance();

    void Log(const std::string& message);
    void Show();
    void Hide();
    void SetInputFieldText(const std::string& text);
    void Clear();

    void ShowQuestsTab();
    void ShowItemsTab();
    void ShowCommandsTab();
    void ShowCampCommandsTab();
    void ShowOtherCommandsTab();
    void ShowAppCommandsTab();

    // The output keeps this many of the newest lines.
    static constexpr int MAX_OUTPUT_LINES = 200;

    void ToggleConsole();
    // The console's panel is open.
    bool IsShown() const;
    // Runs the input field's line and empties the field, unless the command failed.
    void ExecuteEnteredCommand();
    // False only when the command threw.
    bool ExecuteCommand(std::string_view input);

    const std::string& OutputText() const;
    const std::vector<std::shared_ptr<DebugItemEntryView>>& ActiveEntries() const noexcept { return _activeEntries; }

    static void Register(Engine::TypeBuilder<DebugConsole> type);

protected:
    void Awake() override;
    void Update() override;

private:
    void ClearTab();
    void ClearCurrentView();
    void CreateDebugItemEntryView(const std::string& id, const std::string& label, const std::string& command);
    void ShowQuestCommandsList();
    void ShowItemList();
    void ShowPlayerItemList();
    void RefreshCommandList();
    void ShowCampCommandsList();
    void ShowOtherCommandsList();
    void ShowAppCommandsList();
    void RefreshLoadSceneCommands();

    std::weak_ptr<Engine::GameObject> _panel;
    std::weak_ptr<Engine::UI::InputField> _inputField;
    std::weak_ptr<Engine::UI::Text> _outputText;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _enterButton;
    std::weak_ptr<Engine::GameObject> _tabQuests;
    std::weak_ptr<Engine::Transform> _contentPanel;
    std::shared_ptr<Engine::ObjectTemplate> _itemEntryTemplate;
    std::string _toggleKey = "<Keyboard>/backquote";
    std::shared_ptr<Game::Gameplay::HeroStatConfig> _heroStatConfig;
    std::vector<std::shared_ptr<DebugItemEntryView>> _activeEntries;

    static inline std::weak_ptr<DebugConsole> s_instance;
};

} // namespace Game::Gameplay::GameDebug
