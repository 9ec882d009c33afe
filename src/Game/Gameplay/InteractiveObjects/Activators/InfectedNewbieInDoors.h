/*
 * Connects an entity's damage event to a scripted death, using scene parts that are handed over
 * together. The entity, animator, collider, head renderer and both doors are held weakly, so each
 * can disappear first and has to be locked before use. The dead head sprite and the damage event
 * are shared and stay alive as long as this component holds them.
 */
#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

// A scripted infected behind a door: the first hit of any size plays its death and breaks the door.
class InfectedNewbieInDoors : public Engine::Component {
public:
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    // Takes the same pointer type that the damage event carries, so it fits as that event's
    // handler; it is also public and can be called directly.
    void Kill(DamagePtr damage);

    // Replaces all the references at once, so a null argument clears the part it stands for.
    void Set(const std::shared_ptr<Corvel::Entities::SceneEntity>& entity, const std::shared_ptr<Engine::Animation::Animator>& animator,
             const std::shared_ptr<Engine::Physics::SphereCollider>& collider, const std::shared_ptr<Engine::Rendering::SpriteRenderer>& head,
             std::shared_ptr<Engine::Sprite> deadHead, const std::shared_ptr<Engine::GameObject>& door,
             const std::shared_ptr<Engine::GameObject>& physicDoor) {
        _sceneEntity = entity;
        _anim = animator;
        _sphereCollider = collider;
        _head = head;
        _deadHead = std::move(deadHead);
        _door = door;
        _physicDoor = physicDoor;
    }

    static void Register(Engine::TypeBuilder<InfectedNewbieInDoors> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StopListening();

    std::weak_ptr<Corvel::Entities::SceneEntity> _sceneEntity;
    std::weak_ptr<Engine::Animation::Animator> _anim;
    std::weak_ptr<Engine::Physics::SphereCollider> _sphereCollider;
    std::weak_ptr<Engine::Rendering::SpriteRenderer> _head;
    std::shared_ptr<Engine::Sprite> _deadHead;
    std::weak_ptr<Engine::GameObject> _door;
    std::weak_ptr<Engine::GameObject> _physicDoor;
    // Holding the event itself keeps it reachable for unsubscribing when the entity has already
    // gone.
    std::shared_ptr<Corvel::Elements::IEvent<DamagePtr>> _takeDamage;
};
