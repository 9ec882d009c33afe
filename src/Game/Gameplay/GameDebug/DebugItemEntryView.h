#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Game::Gameplay::GameDebug {

// One entry of the console's lists: clicking it copies its command line into the input field.
class DebugItemEntryView : public Engine::Component {
public:
    void Setup(const std::string& id, const std::string& labelText);
    void SetCustomCommand(std::string command) { _command = std::move(command); }
    void InsertCommand();

    const std::string& Command() const noexcept { return _command; }
    std::string Label() const;

    static void Register(Engine::TypeBuilder<DebugItemEntryView> type);

private:
    std::weak_ptr<Engine::UI::Button> _button;
    std::weak_ptr<Engine::UI::Text> _label;
    std::string _command;
};

// An empty marker of the debug objects.
class DebugHelper : public Engine::Component {};

} // namespace Game::Gameplay::GameDebug
