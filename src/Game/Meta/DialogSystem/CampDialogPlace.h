#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"

namespace Game::Meta {

// One place of the camp where a dialog is performed: its talk button, its new mark and the
// points where the dialog's figures stand.
class CampDialogPlace : public Engine::Component {
public:
    void SetupDialog(const std::shared_ptr<CampDialogDataConfig>& config);
    // Replaces the figures: the i-th template stands at the i-th point.
    void SetupModels(const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& models);
    // Tells the figures; switched off, the place also loses its dialog (the figures stay).
    void SetIsActive(bool isActive);
    void Deactivate();
    // The talk button.
    void StartDialog_Button();
    void ResetPlace();
    const std::shared_ptr<CampDialogDataConfig>& GetCampDialogDataConfig() const noexcept { return _dialogConfig; }
    const std::vector<std::shared_ptr<Engine::GameObject>>& Models() const noexcept { return _models; }

    // Wiring done in code instead of the scene data.
    void SetDialogButton(const std::shared_ptr<Engine::GameObject>& button) { _dialogButton = button; }
    void SetNewDialogIcon(const std::shared_ptr<Engine::GameObject>& icon) { _newDialogIcon = icon; }
    void SetPoints(std::vector<std::weak_ptr<Engine::Transform>> points) { _points = std::move(points); }

    static void Register(Engine::TypeBuilder<CampDialogPlace> type);

private:
    void DestroyModels();

    std::weak_ptr<Engine::GameObject> _dialogButton;
    std::weak_ptr<Engine::GameObject> _newDialogIcon;
    std::vector<std::weak_ptr<Engine::Transform>> _points;
    std::shared_ptr<CampDialogDataConfig> _dialogConfig;
    std::vector<std::shared_ptr<Engine::GameObject>> _models;
};

} // namespace Game::Meta
