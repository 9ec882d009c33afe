/*
 * Checks how GunModel lays out attached parts and publishes the fire point to the weapon. Each
 * part model names the point it attaches to and offers dependent points as offsets from it, so
 * positions add up from the start point outwards. The fixture keeps a handle on the muzzle
 * variable registered with the weapon, and the tests read it after a part is added to see the
 * result of the layout. Parts arrive either through AddGunPart directly or through a GunPart
 * component that registers itself during a frame step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Game/Gameplay/GunModel/GunPart.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Game::Gameplay;
using Corvel::Objects::WeaponAPI;
using P = GunPartPointType_Shotgun;

namespace {

class GunModelTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto weaponObject = GameObject::Create("Weapon");
        weapon = weaponObject->AddComponent<Corvel::Entities::SceneEntity>();
        muzzle = std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>();
        // The weapon and the fixture share this variable, so what the model writes through the
        // weapon shows up in muzzle. It is registered before the model is given the weapon.
        WeaponAPI::AddMuzzlePosition(*weapon, muzzle);
        model = GameObject::Create("GunModel")->AddComponent<GunModel>();
        model->SetWeapon(weapon);
    }

    // A part object under the gun model carrying one part model.
    std::shared_ptr<GunPartModel_Shotgun> MakePart(const char* name, P attachTo,
                                                   std::vector<GunPartModel_Shotgun::Point> points) {
        auto part = GameObject::Create(name);
        // Parenting to the gun model puts local positions in the gun's space, so they compare
        // directly with point positions.
        part->Transform()->SetParent(model->Transform());
        auto partModel = part->AddComponent<GunPartModel_Shotgun>();
        partModel->SetGunPartType(attachTo);
        partModel->SetDependentPoints(std::move(points));
        return partModel;
    }

    // Adds a part that has a single model, using the model's own object as the part object. The
    // partType is the key in GunParts(), separate from the point the model attaches to.
    void Add(int partType, const std::shared_ptr<GunPartModel>& partModel) {
        std::vector<std::shared_ptr<GunPartModel>> models{partModel};
        model->AddGunPart(partType, partModel->GameObject(), models);
    }

    std::shared_ptr<Corvel::Entities::SceneEntity> weapon;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<Engine::Vector3>> muzzle;
    std::shared_ptr<GunModel> model;
};

TEST_F(GunModelTest, PartsHangFromTheirParentsAndTheFirePointBecomesTheMuzzle) {
    auto barrel = MakePart("Barrel", P::Barrel, {{P::FirePoint, {2, 0.5f, 0}}, {P::BarrelEnd, {3, 0, 0}}});
    Add(0, barrel);
    // Alone, the barrel is the root: it sits at its own point's origin.
    EXPECT_EQ(model->StartPointIndex(), 3);
    EXPECT_EQ(barrel->Transform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(muzzle->Value(), Vector3(2, 0.5f, 0));

    auto receiver = MakePart("Receiver", P::Main, {{P::Handle, {-1, 0, 0}}, {P::Barrel, {1, 0.25f, 0}}});
    Add(1, receiver);
    // With a receiver on Main, the start moves from the barrel's point to index 0, and the barrel
    // becomes a child in the layout although it was added first.
    EXPECT_EQ(model->StartPointIndex(), 0);
    EXPECT_EQ(receiver->Transform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(barrel->Transform()->LocalPosition(), Vector3(1, 0.25f, 0));
    // Offsets accumulate: the barrel sits at (1, 0.25, 0) and its end is (3, 0, 0) further, giving
    // (4, 0.25, 0). The fire point likewise gives (1 + 2, 0.25 + 0.5, 0).
    EXPECT_EQ(model->GunModelPoints().at(static_cast<int>(P::BarrelEnd)).Position, Vector3(4, 0.25f, 0));
    EXPECT_EQ(muzzle->Value(), Vector3(3, 0.75f, 0));
}

TEST_F(GunModelTest, ReplacingAPartDestroysTheOldOneAndMovesTheMuzzle) {
    Add(1, MakePart("Receiver", P::Main, {{P::Barrel, {1, 0, 0}}}));
    auto shortBarrel = MakePart("Short", P::Barrel, {{P::FirePoint, {1, 0, 0}}});
    Add(0, shortBarrel);
    EXPECT_EQ(muzzle->Value(), Vector3(2, 0, 0));

    auto longBarrel = MakePart("Long", P::Barrel, {{P::FirePoint, {4, 0, 0}}});
    // The same key 0 makes this a replacement. The muzzle must follow at once, from 1 + 1 = 2 to 1
    // + 4 = 5, before the old object is gone.
    Add(0, longBarrel);
    EXPECT_EQ(muzzle->Value(), Vector3(5, 0, 0));
    EXPECT_EQ(model->GunParts().at(0), longBarrel->GameObject());

    Step(); // the old barrel's object goes at the end of the frame
    EXPECT_FALSE(IsAlive(shortBarrel));
    // Laying out again after the destruction shows that the old barrel has left the point's list
    // and does not pull the muzzle back.
    model->UpdateModel();
    const auto& attached = model->GunModelPoints().at(static_cast<int>(P::Barrel)).AttachedModels;
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0], longBarrel);
    EXPECT_EQ(muzzle->Value(), Vector3(5, 0, 0));
}

TEST_F(GunModelTest, ModelsOfOnePointAreAllPlacedThereInOrder) {
    Add(1, MakePart("Receiver", P::Main, {{P::Gadget, {0, 1, 0}}}));
    auto first = MakePart("First", P::Gadget, {{P::Scope, {0, 1, 0}}});
    auto second = MakePart("Second", P::Gadget, {{P::Scope, {0, 2, 0}}});
    // The order in this vector decides the result: both models sit at (0, 1, 0), the first puts
    // Scope at 1 + 1 = 2, then the second overwrites it with 1 + 2 = 3.
    std::vector<std::shared_ptr<GunPartModel>> both{first, second};
    auto gadgetObject = GameObject::Create("Gadgets");
    model->AddGunPart(3, gadgetObject, both);

    EXPECT_EQ(first->Transform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(second->Transform()->LocalPosition(), Vector3(0, 1, 0));
    // The later model writes the shared point last.
    EXPECT_EQ(model->GunModelPoints().at(static_cast<int>(P::Scope)).Position, Vector3(0, 3, 0));
}

TEST_F(GunModelTest, APartInTheHierarchyAddsItselfAtStart) {
    auto part = GameObject::Create("Receiver");
    part->Transform()->SetParent(model->Transform());
    // The part finds its gun through the hierarchy, and its model sits on a child object, so both
    // parents are set before the step.
    auto gunPart = part->AddComponent<GunPart_Shotgun>();
    gunPart->SetPartTypeValue(GunPartType_Shotgun::Receiver);
    auto child = GameObject::Create("Model");
    child->Transform()->SetParent(part->Transform());
    auto partModel = child->AddComponent<GunPartModel_Shotgun>();
    partModel->SetGunPartType(P::Main);
    partModel->SetDependentPoints({{P::FirePoint, {0.5f, 0, 0}}});

    Step();
    // No test code calls AddGunPart here; the entry under key 0 comes from the part type set
    // above.
    EXPECT_EQ(model->GunParts().at(0), part);
    EXPECT_EQ(muzzle->Value(), Vector3(0.5f, 0, 0));
}

TEST_F(GunModelTest, ALayoutOfAnUnknownPointOrACycleStops) {
    model->UpdateModel(); // nothing added: the start point has no entry
    // A model hanging its own point below itself is laid out once.
    auto looped = MakePart("Loop", P::Main, {{P::Main, {1, 0, 0}}, {P::FirePoint, {2, 0, 0}}});
    // Following Main a second time would shift it to (1, 0, 0) and the fire point to (3, 0, 0), or
    // never end. A muzzle at (2, 0, 0) shows that the start point kept its origin.
    Add(1, looped);
    EXPECT_EQ(muzzle->Value(), Vector3(2, 0, 0));
}

} // namespace
