#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Game::Meta {

class CampBuilding;

// What a building's open button leads to.
class ICampBuildingWindowPresenter : public virtual Engine::Object {
public:
    virtual std::shared_ptr<Meta::CampBuilding> CampBuilding() const = 0;
    virtual void OnStartGame() = 0;
    virtual void OnFinishGame() = 0;
    virtual void OnOpenButtonClicked() = 0;
};

} // namespace Game::Meta
