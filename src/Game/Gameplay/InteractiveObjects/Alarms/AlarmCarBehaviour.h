/*
 * Links an entity's armed flag to its alarm. Init subscribes to three sources: the entity's damage
 * event, the closing of its inventory and the flag itself. Damage and closing lead to StartAlarm,
 * while a change of the flag leads to DeactivateAlarm, which drops the subscriptions again.
 * StartAlarm lowers the flag too, so disarming runs inside it before its own lamps and sound.
 */
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// A parked car with an armed alarm: the first hit or looting sounds it, calls the enemies within
// its radius and disarms it for good; a change of its armed flag disarms it silently.
class AlarmCarBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    void Init(Corvel::Entities::IEntity& entity) override;
    // Only drops the subscriptions; the lamps and the flag keep their state.
    void Dispose(Corvel::Entities::IEntity&) override { StopListening(); }

    void StartAlarm();
    void DeactivateAlarm();

    void SetLamps(const std::shared_ptr<Engine::GameObject>& activated, const std::shared_ptr<Engine::GameObject>& alarm) {
        _lamps_Activated = activated;
        _lamps_Alarm = alarm;
    }
    void SetAlarm(float notifyRadius, std::shared_ptr<Engine::Audio::AudioClip> clip) {
        _notifyRadius = notifyRadius;
        _alarm_SFX = std::move(clip);
    }
    void SetInventory(const std::shared_ptr<Game::Meta::SceneInventory>& inventory) { _inventory = inventory; }
    Engine::UI::UIEvent<>& AlarmEvent() noexcept { return _alarm_Event; }

    static void Register(Engine::TypeBuilder<AlarmCarBehaviour> type);

private:
    void OnTakeDamage(DamagePtr) { StartAlarm(); }
    // The new value is ignored, so whatever the flag changed to, it ends up false.
    void OnArmedChanged(bool) { DeactivateAlarm(); }
    void StopListening();

    std::weak_ptr<Engine::GameObject> _lamps_Activated;
    std::weak_ptr<Engine::GameObject> _lamps_Alarm;
    float _notifyRadius = 1.0f;
    std::shared_ptr<Engine::Audio::AudioClip> _alarm_SFX;
    std::weak_ptr<Game::Meta::SceneInventory> _inventory;
    // Shared with the entity, so other code can disarm the car through it; null until Init.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _alarmActivated;
    Engine::UI::UIEvent<> _alarm_Event;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<DamagePtr>> _takeDamage;
    // True only between Init and the first StopListening, which makes repeated stops harmless.
    bool _listening = false;
};
