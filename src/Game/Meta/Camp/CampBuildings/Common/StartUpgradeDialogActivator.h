#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

class CampBuilding;

// Activates its dialog trigger the first time the infirmary's upgrade starts (once per scene
// load).
class StartUpgradeDialogActivator : public Engine::Component {
public:
    void SetDialog(const std::shared_ptr<Engine::GameObject>& dialog) { _dialog = dialog; }
    void SetCampBuilding(const std::shared_ptr<CampBuilding>& building) { _campBuilding = building; }

    static void Register(Engine::TypeBuilder<StartUpgradeDialogActivator> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpgradeStarted();

    std::weak_ptr<Engine::GameObject> _dialog;
    std::weak_ptr<CampBuilding> _campBuilding;
    std::weak_ptr<CampBuilding> _subscribed;
};

} // namespace Game::Meta
