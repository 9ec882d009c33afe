/*
 * Assembles a gun from separately added parts by chaining positions from one attach point to the
 * next. GunPart hands its object and part models to the parent's GunModel, which files the models
 * under their point numbers and then lays the whole gun out again. The layout starts at the lowest
 * point, moves the models there, derives the positions of the points they provide and descends
 * into those. The point map is shared by all these steps, so dead models are dropped from it
 * before each full layout.
 */
#include "Game/Gameplay/GunModel/GunModel.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/GunModel/GunPart.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"

namespace Game::Gameplay {

void GunModel::AddGunPart(int partType, const std::shared_ptr<Engine::GameObject>& part,
                          std::span<const std::shared_ptr<GunPartModel>> models) {
    // Point positions are added up without regard to the part object's own offset, so the object
    // has to sit at the origin for them to line up.
    if (part) part->Transform()->SetLocalPosition(Engine::Vector3::Zero());
    auto found = _gunParts.find(partType);
    if (found != _gunParts.end()) {
        // The same object set up again keeps its place instead of destroying itself.
        if (found->second != part) DestroyDetail(found->second);
        // The old part's models are still listed under their points here; UpdateModel drops them
        // through ClearGunModelPoints once they no longer count as alive.
        found->second = part;
    } else {
        _gunParts.emplace(partType, part);
    }
    for (const auto& model : models) AddGunPartModel(model);
    UpdateModel();
}

void GunModel::AddGunPartModel(const std::shared_ptr<GunPartModel>& model) {
    if (!model) return;
    const int point = model->GetPartIndex();
    // The start only moves down: from 1000, a model at point 3 makes it 3, and a later one at
    // point 0 makes it 0.
    _startPointIndex = std::min(_startPointIndex, point);
    // A new point begins at the origin and stays there unless a model that provides it is laid
    // out. The start point normally has no such provider, so the gun grows from the origin.
    CheckGunModelPoint(point, Engine::Vector3::Zero());
    _gunModelPoints[point].AttachedModels.push_back(model);
    for (const GunPartDependentPoint& dependent : model->GetDependentPoints())
        CheckGunModelPoint(dependent.PointType, dependent.Position);
}

void GunModel::CheckGunModelPoint(int point, Engine::Vector3 position) {
    // try_emplace matters here: overwriting an existing entry would lose the models already
    // attached to it.
    _gunModelPoints.try_emplace(point, GunModelPoint(position));
}

void GunModel::ClearGunModelPoints() {
    for (auto& [number, point] : _gunModelPoints) {
        auto& models = point.AttachedModels;
        // Walking backwards keeps the indices still to be visited valid, since an erase shifts
        // only later elements. The test comes before the decrement, so the unsigned index ends
        // cleanly: size 3 visits 2, 1, 0, and size 0 visits nothing.
        for (std::size_t i = models.size(); i-- > 0;)
            if (!Engine::IsAlive(models[i]) || !Engine::IsAlive(models[i]->GameObject()))
                models.erase(models.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GunModel::SetGunPartModel(int point) {
    std::vector<int> path;
    SetGunPartModel(point, path);
}

// The path holds the points from the start of the walk down to the current one. Being on it marks
// a loop, as when 0 leads to 3 and 3 back to 0; the second visit to 0 returns at once.
void GunModel::SetGunPartModel(int point, std::vector<int>& path) {
    auto found = _gunModelPoints.find(point);
    if (found == _gunModelPoints.end() || found->second.AttachedModels.empty()) return;
    // Authored data that hangs a point below itself would recurse for ever; such a branch is
    // laid out once.
    if (std::find(path.begin(), path.end(), point) != path.end()) return;
    path.push_back(point);
    // A copy: a nested layout may add points, which moves nothing in a map but keeps this walk
    // independent of the lists it changes.
    const std::vector<std::shared_ptr<GunPartModel>> models = found->second.AttachedModels;
    const Engine::Vector3 position = found->second.Position;
    auto weapon = _weapon.lock();
    for (const auto& model : models) {
        if (!Engine::IsAlive(model) || !Engine::IsAlive(model->GameObject())) continue;
        model->Transform()->SetLocalPosition(position);
        const Engine::Vector3 local = model->Transform()->LocalPosition();
        const auto& dependents = model->GetDependentPoints();
        for (const GunPartDependentPoint& dependent : dependents) {
            // A model at (0, 0, 2) that provides a point with offset (0, 0, 0.5) puts that point
            // at (0, 0, 2.5). Rotation and scale play no part in the sum.
            const Engine::Vector3 placed = local + dependent.Position;
            // When several models provide the same point, the one handled last decides its
            // position.
            _gunModelPoints[dependent.PointType].Position = placed;
            if (dependent.PointType == FIRE_POINT && weapon) {
                if (auto muzzle = Corvel::Objects::WeaponAPI::GetMuzzlePosition(*weapon)) muzzle->SetValue(placed);
            }
        }
        // Runs after the loop above, because a nested call reads the position of its point as soon
        // as it starts.
        for (const GunPartDependentPoint& dependent : dependents) SetGunPartModel(dependent.PointType, path);
    }
    // Taking the point off again lets another branch reach it; only a repeat within one branch is
    // refused.
    path.pop_back();
}

void GunModel::UpdateModel() {
    ClearGunModelPoints();
    SetGunPartModel(_startPointIndex);
}

void GunModel::DestroyDetail(const std::shared_ptr<Engine::GameObject>& part) {
    if (Engine::IsAlive(part)) Engine::Destroy(part);
}

const std::vector<GunPartDependentPoint>& GunPartModel::GetDependentPoints() {
    // Later changes to the configured points are not seen by this model once the list has been
    // filled.
    if (!_gunPartDependentPoints) _gunPartDependentPoints = GetUpdatedDependentPoints();
    return *_gunPartDependentPoints;
}

void GunPart::SetGunPart() {
    auto parent = Transform()->Parent();
    if (!parent) return;
    // Only the direct parent is searched for a gun model. A part nested deeper, or one without a
    // parent, is not added.
    auto model = parent->GameObject()->GetComponent<GunModel>();
    if (!model) return;
    auto models = GameObject()->GetComponentsInChildren<GunPartModel>(true);
    model->AddGunPart(SetPartType(), GameObject(), models);
}

static const Engine::TypeRegistration<GunModel> s_gunModel{"Game::Gameplay::GunModel"};
static const Engine::TypeRegistration<GunPartModel> s_gunPartModel{"Game::Gameplay::GunPartModel"};
// Each instance of the point template is a separate type and needs its own registration. The
// registered name follows the part model class, not the template.
static const Engine::TypeRegistration<GunPartModelPoint<GunPartPointType_Shotgun>> s_shotgunPoint{
    "Game::Gameplay::GunPartModel_Shotgun::Point"};
static const Engine::TypeRegistration<GunPartModelPoint<GunPartPointType_AR>> s_arPoint{"Game::Gameplay::GunPartModel_AR::Point"};
static const Engine::TypeRegistration<GunPartModel_Shotgun> s_shotgunModel{"Game::Gameplay::GunPartModel_Shotgun"};
static const Engine::TypeRegistration<GunPartModel_AR> s_arModel{"Game::Gameplay::GunPartModel_AR"};
static const Engine::TypeRegistration<GunPart> s_gunPart{"Game::Gameplay::GunPart"};
static const Engine::TypeRegistration<GunPart_Shotgun> s_shotgunPart{"Game::Gameplay::GunPart_Shotgun"};
static const Engine::TypeRegistration<GunPart_AR> s_arPart{"Game::Gameplay::GunPart_AR"};

} // namespace Game::Gameplay
