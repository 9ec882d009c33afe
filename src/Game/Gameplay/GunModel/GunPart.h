#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/GunModel/GunPartPointType.h"

namespace Game::Gameplay {

// A part placed directly in a gun's hierarchy: at start it adds its own object, with its part
// models, to the gun model of its parent.
class GunPart : public Engine::Component {
public:
    // The part type (named as configured).
    virtual int SetPartType() const = 0;
    void SetGunPart();

protected:
    void Start() override { SetGunPart(); }
};

template <class PartType>
class GunPartOf : public GunPart {
public:
    int SetPartType() const override { return static_cast<int>(_partType); }
    void SetPartTypeValue(PartType type) noexcept { _partType = type; }

    static void Register(Engine::TypeBuilder<GunPartOf> type) { type.Field("partType", &GunPartOf::_partType); }

private:
    PartType _partType{};
};

class GunPart_Shotgun final : public GunPartOf<GunPartType_Shotgun> {};
class GunPart_AR final : public GunPartOf<GunPartType_AR> {};

} // namespace Game::Gameplay
