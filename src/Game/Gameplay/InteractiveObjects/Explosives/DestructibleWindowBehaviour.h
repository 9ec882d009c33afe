/*
 * Listens to its entity's damage and explosion actions and treats either one as the signal to
 * break. Break drops both subscriptions, so the window shatters once however many hits follow.
 * Dispose uses the same StopListening, which does nothing if the window is already broken.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// A window that the first hit or blast shatters: the glass falls as particles and the pane shows
// broken (another mesh, or a broken-glass object).
class DestructibleWindowBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity&) override { StopListening(); }

    // Can also be called directly. The single-shot rule lies in the subscriptions alone, so a
    // second direct call would create the glass particles again.
    void Break();

    void SetCollider(const std::shared_ptr<Engine::Physics::Collider>& collider) { _collider = collider; }
    void SetGlass(std::shared_ptr<Engine::ObjectTemplate> particles, const std::shared_ptr<Engine::Transform>& content) {
        _glassParticles = std::move(particles);
        _glassParticles_Content = content;
    }
    void SetBroken(bool changeMesh, const std::shared_ptr<Engine::Rendering::MeshRenderer>& renderer, std::shared_ptr<Engine::Rendering::Mesh> mesh,
                   const std::shared_ptr<Engine::GameObject>& object) {
        _changeMesh = changeMesh;
        _meshRenderer = renderer;
        _brokenGlassMesh = std::move(mesh);
        _brokenGlassObject = object;
    }

    static void Register(Engine::TypeBuilder<DestructibleWindowBehaviour> type);

private:
    // The amount and source of the damage are ignored: the window has no health, and the weakest
    // hit breaks it.
    void OnDamage(DamagePtr) { Break(); }
    void OnExplosion(Game::Gameplay::ExplosionInfo) { Break(); }
    void StopListening();

    std::weak_ptr<Engine::Physics::Collider> _collider;
    std::shared_ptr<Engine::ObjectTemplate> _glassParticles;
    std::weak_ptr<Engine::Transform> _glassParticles_Content;
    // Chooses which of the fields below is used: true puts _brokenGlassMesh on the renderer, false
    // activates _brokenGlassObject. The other choice's fields can stay empty.
    bool _changeMesh = true;
    std::weak_ptr<Engine::Rendering::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::Rendering::Mesh> _brokenGlassMesh;
    std::weak_ptr<Engine::GameObject> _brokenGlassObject;
    Corvel::Entities::IEntity* _entity = nullptr;
    // Either action may be null when the entity doesn't offer it; the window then breaks from the
    // other one only.
    std::shared_ptr<Corvel::Elements::IEvent<DamagePtr>> _takeDamage;
    std::shared_ptr<Corvel::Elements::IEvent<Game::Gameplay::ExplosionInfo>> _takeExplosion;
};
