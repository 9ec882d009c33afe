/*
 * Pairs two weakly held text elements behind a single call that takes both strings, with the value
 * already formatted by the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI {

// A stat line: its name and its value.
class StatUIView : public BaseUIView {
public:
    virtual void SetStatValue(const std::string& statName, const std::string& valueText);

    // Stores only the references; what the elements display does not change here.
    void SetTexts(const std::shared_ptr<Engine::UI::Text>& statName, const std::shared_ptr<Engine::UI::Text>& statValue) {
        _statName = statName;
        _statValue = statValue;
    }

    static void Register(Engine::TypeBuilder<StatUIView> type);

private:
    std::weak_ptr<Engine::UI::Text> _statName;
    std::weak_ptr<Engine::UI::Text> _statValue;
};

} // namespace Modules::BaseUI
