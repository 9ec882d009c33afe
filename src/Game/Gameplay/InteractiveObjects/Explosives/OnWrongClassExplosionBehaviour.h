#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/InteractiveObjects/TouchButtonByClass_Event.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// A booby trap: a touch of its class button by a hero of the wrong class lights the fuse.
class OnWrongClassExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity&) override { StopListening(); }

    void Activate();

    void SetTouchButton(const std::shared_ptr<TouchButtonByClass_Event>& button) { _touchButton = button; }

    static void Register(Engine::TypeBuilder<OnWrongClassExplosionBehaviour> type);

private:
    void StopListening();

    std::weak_ptr<TouchButtonByClass_Event> _touchButton;
    Corvel::Entities::IEntity* _entity = nullptr;
    bool _listening = false;
};
