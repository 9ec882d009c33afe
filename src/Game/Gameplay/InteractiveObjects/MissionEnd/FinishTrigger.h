#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"
#include "Game/App/LoadingPipeline.h"

namespace Game {

// A trigger that runs its loading pipeline (with the loading screen) when the player's entity walks
// in; it runs once.
class FinishTrigger : public Engine::Component {
public:
    void Finish();
    bool IsFinished() const noexcept { return _isFinished; }

    void SetLoadingPipeline(std::shared_ptr<App::LoadingPipeline> pipeline) { _loadingPipeline = std::move(pipeline); }

    static void Register(Engine::TypeBuilder<FinishTrigger> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerEntered(const std::shared_ptr<Engine::Physics::Collider>& other);

    std::shared_ptr<App::LoadingPipeline> _loadingPipeline;
    std::shared_ptr<Engine::Physics::Collider> _collider;
    bool _isFinished = false;
};

} // namespace Game
