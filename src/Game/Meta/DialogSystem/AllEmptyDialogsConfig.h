#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"

namespace Game::Meta {

// The filler dialogs that take the camp places no waiting dialog uses.
class AllEmptyDialogsConfig : public virtual Engine::Object {
public:
    const std::vector<std::shared_ptr<CampDialogDataConfig>>& Dialogs() const noexcept { return _dialogs; }
    void SetDialogs(std::vector<std::shared_ptr<CampDialogDataConfig>> dialogs) { _dialogs = std::move(dialogs); }

    // A freshly shuffled copy of the list.
    std::vector<std::shared_ptr<CampDialogDataConfig>> GetEmptyDialogs() const;

    static void Register(Engine::TypeBuilder<AllEmptyDialogsConfig> type);

private:
    std::vector<std::shared_ptr<CampDialogDataConfig>> _dialogs;
};

} // namespace Game::Meta
