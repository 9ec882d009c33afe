/*
 * Ties an entity's hit points to a progress bar: it keeps the bar together with the reactive hit
 * points and their maximum, and handles changes through a callback bound to itself. Init and
 * Dispose bracket the time it works for an entity.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The hit-point bar over an entity: shown only while it is hurt and alive. A change of the maximum
// alone does not update it.
class ProgressBarEntityBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    ProgressBarEntityBehaviour() = default;
    explicit ProgressBarEntityBehaviour(std::shared_ptr<Modules::BaseUI::BaseProgressBar> progressBar)
        : _progressBar(std::move(progressBar)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ProgressBarEntityBehaviour> type) {
        type.Field("progressBar", &ProgressBarEntityBehaviour::_progressBar);
    }

private:
    void OnHitPointsChanged(float hitPoints);
    // Builds the same binding on each call, so no copy has to be stored for unsubscribing. It
    // carries a bare this and must not stay subscribed after the behaviour is destroyed.
    Engine::Action<float> Callback() { return Engine::Action<float>::Bind<&ProgressBarEntityBehaviour::OnHitPointsChanged>(this); }

    // Shared, so the behaviour keeps its bar alive. Only this member is registered as a field; the
    // two variables below are not.
    std::shared_ptr<Modules::BaseUI::BaseProgressBar> _progressBar;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxHitPoints;
};

} // namespace Game::Gameplay
