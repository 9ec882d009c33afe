/*
 * Checks the layer mask helpers: Contains tests one bit of a mask, and HasAnyOfLayers matches an
 * object's layer name against a list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Layers.h"
#include "Modules/Extensions/LayerMaskExtensions.h"
#include "Support/EngineTest.h"

namespace {

using Modules::Extensions::LayerMaskExtensions;

class LayerMaskExtensionsTest : public EngineTesting::EngineTest {};

TEST_F(LayerMaskExtensionsTest, ContainsTestsTheLayerBitModulo32) {
    const Engine::LayerMask mask = (1 << 1) | (1 << 31);
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 1));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 33));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 31));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, -1)); // -1 modulo 32 is 31
    EXPECT_FALSE(LayerMaskExtensions::Contains(mask, 0));
    EXPECT_FALSE(LayerMaskExtensions::Contains(mask, 32));
}

TEST_F(LayerMaskExtensionsTest, HasAnyOfLayersComparesNamesIgnoringCase) {
    Engine::Layers::SetName(9, "EnemyBody");
    auto object = Engine::GameObject::Create("Zombie");
    // A new object is on the Default layer, so the second name matches despite its case.
    EXPECT_TRUE(LayerMaskExtensions::HasAnyOfLayers(object, {"Player", "default"}));
    object->SetLayer(9);
    EXPECT_TRUE(LayerMaskExtensions::HasAnyOfLayers(object, {"ENEMYBODY"}));
    // Names must match in full: neither a prefix nor a longer name counts.
    EXPECT_FALSE(LayerMaskExtensions::HasAnyOfLayers(object, {"Enemy", "EnemyBodyX"}));
    EXPECT_FALSE(LayerMaskExtensions::HasAnyOfLayers(object, {}));
    EXPECT_FALSE(LayerMaskExtensions::HasAnyOfLayers(nullptr, {"Default"}));
    // The pointer is still non-null after this, yet a destroyed object is treated like a null one.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(LayerMaskExtensions::HasAnyOfLayers(object, {"EnemyBody"}));
}

} // namespace
