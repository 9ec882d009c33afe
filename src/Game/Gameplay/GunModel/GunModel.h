#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/GunModel/GunModelPoint.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

class GunPartModel;

// Lays a gun out from the part models of its parts: each model snaps onto a numbered attach point
// and provides further points for the parts hanging from it, so the layout is a tree walked from
// the lowest point number any model attaches to. Point 1 (the fire point) is written into the
// weapon's muzzle position at every layout.
class GunModel : public Engine::Component {
public:
    static constexpr int FIRE_POINT = 1;
    static constexpr int START_POINT_INDEX = 1000;

    // Places the part's object at the model's origin, replaces (destroys) the previous part of that
    // type, attaches the part's models and lays the gun out again.
    void AddGunPart(int partType, const std::shared_ptr<Engine::GameObject>& part,
                    std::span<const std::shared_ptr<GunPartModel>> models);
    void AddGunPartModel(const std::shared_ptr<GunPartModel>& model);
    // Adds a point with no models when the number is new; an existing point is left unchanged.
    void CheckGunModelPoint(int point, Engine::Vector3 position);
    // Drops attached models whose objects are gone.
    void ClearGunModelPoints();
    // Lays out the subtree of the point; a number without an entry is skipped.
    void SetGunPartModel(int point);
    void UpdateModel();
    void DestroyDetail(const std::shared_ptr<Engine::GameObject>& part);

    const std::map<int, GunModelPoint>& GunModelPoints() const noexcept { return _gunModelPoints; }
    const std::map<int, std::shared_ptr<Engine::GameObject>>& GunParts() const noexcept { return _gunParts; }
    int StartPointIndex() const noexcept { return _startPointIndex; }

    void SetWeapon(const std::shared_ptr<Corvel::Entities::SceneEntity>& weapon) { _weapon = weapon; }

    static void Register(Engine::TypeBuilder<GunModel> type) { type.Field("weapon", &GunModel::_weapon); }

private:
    void SetGunPartModel(int point, std::vector<int>& path);

    std::weak_ptr<Corvel::Entities::SceneEntity> _weapon;
    std::map<int, std::shared_ptr<Engine::GameObject>> _gunParts;
    std::map<int, GunModelPoint> _gunModelPoints;
    int _startPointIndex = START_POINT_INDEX;
};

} // namespace Game::Gameplay
