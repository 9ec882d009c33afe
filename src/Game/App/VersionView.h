#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"

namespace App {

// The main menu's version text ("UI.Version_Format" with the build's version), relabelled on
// every language change between OnStartGame and OnFinishGame.
class VersionView : public Engine::Component {
public:
    void OnStartGame();
    void OnFinishGame();
    void SetText();

    static void Register(Engine::TypeBuilder<VersionView> type);

protected:
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::string& language);

    std::weak_ptr<Engine::UI::Text> _versionText;
    bool _following = false;
};

} // namespace App
