#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/WorldMap/WorldMapLocationViewPresenter.h"

namespace Game::Meta {

// The world-map module of the camp (camp key 66), holding the location card's presenter.
class WorldMapModule : public virtual Engine::Object {
public:
    const std::shared_ptr<WorldMapLocationViewPresenter>& LocationViewPresenter() const noexcept { return _locationViewPresenter; }

private:
    std::shared_ptr<WorldMapLocationViewPresenter> _locationViewPresenter = std::make_shared<WorldMapLocationViewPresenter>();
};

} // namespace Game::Meta
