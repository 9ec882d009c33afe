#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// The species level pattern: a behaviour that adds CoreAPI.Level, sets the species-wide values
// once at init and the level record's values at init and on every Level change. A level without a
// record changes nothing.
class EnemyLevelBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    // Remembers the entity, adds Level (never replacing one already there) and the behaviour.
    static void Install(Corvel::Entities::IEntity& entity, const std::shared_ptr<EnemyLevelBehaviour>& behaviour);

    void Init(Corvel::Entities::IEntity& entity) override;

    // Data: "level" (1); a species adds its configuration.
    static void Register(Engine::TypeBuilder<EnemyLevelBehaviour> type) { type.Field("level", &EnemyLevelBehaviour::_level); }

    int StartLevel() const noexcept { return _level; }
    void SetStartLevel(int level) noexcept { _level = level; }

protected:
    virtual void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) = 0;
    // False when the level has no record.
    virtual bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) = 0;

    int _level = 1;
    Corvel::Entities::IEntity* _entity = nullptr;

private:
    void OnLevelChanged(int level);
};

// Element level - 1 of a level list, or null.
template <class T>
const T* TryGetLevelConfig(const std::vector<T>& levelConfigs, int level) {
    if (level < 1 || static_cast<std::size_t>(level) > levelConfigs.size()) return nullptr;
    return &levelConfigs[static_cast<std::size_t>(level - 1)];
}

// A cooldown that starts out completed, so the first attack needs no wait.
inline void SetCompletedDuration(Corvel::Elements::Timer& timer, float duration) {
    timer.SetDuration(duration);
    timer.SetTime(duration);
}

} // namespace Game::Gameplay
