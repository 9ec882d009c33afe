#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/GunModel/GunPartDependentPoint.h"
#include "Game/Gameplay/GunModel/GunPartPointType.h"

namespace Game::Gameplay {

// One part model of a gun detail: it snaps onto one attach point of the gun model and provides
// further points, at offsets from its own position, for the parts hanging from it.
class GunPartModel : public Engine::Component {
public:
    // The attach point this model snaps onto.
    virtual int GetPartIndex() const = 0;
    // The points this model provides, read afresh from its configuration.
    virtual std::vector<GunPartDependentPoint> GetUpdatedDependentPoints() const = 0;
    // The provided points, read once and kept.
    const std::vector<GunPartDependentPoint>& GetDependentPoints();

private:
    std::optional<std::vector<GunPartDependentPoint>> _gunPartDependentPoints;
};

// A configured dependent point of a part model, by the gun's own point numbering.
template <class TPoint>
struct GunPartModelPoint {
    TPoint PointType{};
    Engine::Vector3 Position;

    static void Register(Engine::TypeBuilder<GunPartModelPoint> type) {
        type.Field("PointType", &GunPartModelPoint::PointType).Field("Position", &GunPartModelPoint::Position);
    }
};

// A part model numbered by the gun kind's point enum.
template <class TPoint>
class GunPartModelOf : public GunPartModel {
public:
    using Point = GunPartModelPoint<TPoint>;

    int GetPartIndex() const override { return static_cast<int>(_gunPartType); }
    std::vector<GunPartDependentPoint> GetUpdatedDependentPoints() const override {
        std::vector<GunPartDependentPoint> points;
        points.reserve(_dependentPoints.size());
        for (const Point& point : _dependentPoints) points.push_back({static_cast<int>(point.PointType), point.Position});
        return points;
    }

    void SetGunPartType(TPoint type) noexcept { _gunPartType = type; }
    void SetDependentPoints(std::vector<Point> points) { _dependentPoints = std::move(points); }

    static void Register(Engine::TypeBuilder<GunPartModelOf> type) {
        type.Field("gunPartType", &GunPartModelOf::_gunPartType).Field("dependentPoints", &GunPartModelOf::_dependentPoints);
    }

private:
    TPoint _gunPartType{};
    std::vector<Point> _dependentPoints;
};

class GunPartModel_Shotgun final : public GunPartModelOf<GunPartPointType_Shotgun> {};
class GunPartModel_AR final : public GunPartModelOf<GunPartPointType_AR> {};

} // namespace Game::Gameplay
