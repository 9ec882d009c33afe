/*
 * Exercises the rendering components as data holders that also react to time: particle systems,
 * materials, lines and trails, light probes, outlines and decals. Most tests set values through
 * code and read them back, and one builds the same kinds of component from JSON templates. Where
 * time matters, the test advances frames with a chosen step and compares counts, positions and
 * stop events with what the lifetimes predict.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/DecalProjector.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LightProbeGroup.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/Volume.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

using RenderDataTest = EngineTesting::EngineTest;

TEST_F(RenderDataTest, ParticleSystemsPlayEmitAndStopWithTheirChildren)
{
    auto effect = GameObject::Create("Fire");
    // Kept inactive during setup, so neither system starts before its lifetime is set and the
    // listeners are subscribed.
    effect->SetActive(false);
    auto root = effect->AddComponent<ParticleSystem>();
    auto sparks = GameObject::Create("Sparks");
    sparks->Transform()->SetParent(effect->Transform());
    auto child = sparks->AddComponent<ParticleSystem>();
    root->SetStartLifetime(1.0f);
    child->SetStartLifetime(0.5f);
    std::vector<std::string> stopped;
    root->OnStopped.Subscribe([&](ParticleSystem&) { stopped.push_back("Fire"); });
    child->OnStopped.Subscribe([&](ParticleSystem&) { stopped.push_back("Sparks"); });

    effect->SetActive(true); // both play on awake
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsEmitting());
    // Half a second at the default rate gives 5 particles; with a lifetime of 1 s none has expired
    // yet.
    Steps(5, 0.1f); // 10 per second
    EXPECT_EQ(root->ParticleCount(), 5);

    // Stopping emission lets the live particles finish; then each system stops and says so.
    root->Stop();
    // A system counts as playing while it still has live particles, even though it no longer
    // emits.
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(root->IsEmitting());
    EXPECT_FALSE(child->IsEmitting());
    // Emission ended at 0.5 s. At 1.1 s the sparks, which live 0.5 s, are all gone, while the
    // newest fire particles last until about 1.5 s.
    Steps(6, 0.1f);
    EXPECT_EQ(stopped, (std::vector<std::string>{"Sparks"}));
    // Now at 1.6 s, past the end of the last fire particle.
    Steps(5, 0.1f);
    EXPECT_EQ(stopped, (std::vector<std::string>{"Sparks", "Fire"}));
    EXPECT_TRUE(root->IsStopped());

    // Emit works on a stopped system and raises no stop; Play without children plays only it.
    root->Emit(3);
    EXPECT_EQ(root->ParticleCount(), 3);
    // 1.2 s outlasts the 1 s lifetime, so the emitted particles are gone, yet the stop count stays
    // at 2.
    Steps(12, 0.1f);
    EXPECT_EQ(root->ParticleCount(), 0);
    EXPECT_EQ(stopped.size(), 2u);
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    // Clearing drops the particles at once, so a single step is enough for the stop event. Only
    // Fire is added, because the child wasn't playing.
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Step();
    EXPECT_EQ(stopped, (std::vector<std::string>{"Sparks", "Fire", "Fire"}));
}

TEST_F(RenderDataTest, ParticleSystemThatDoesNotLoopEndsAfterItsDuration)
{
    auto burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    burst->SetLoop(false);
    burst->SetDuration(0.5f);
    burst->SetStartLifetime(0.2f);
    burst->SetRateOverTime(20.0f);
    int stops = 0;
    burst->OnStopped.Subscribe([&](ParticleSystem&) { ++stops; });
    burst->Play();
    // 0.125 is exact in binary, so four frames make exactly 0.5 s, and the fifth lies past the
    // duration.
    Steps(5, 0.125f); // emits 10 over the half second: 2.5 per frame
    EXPECT_FALSE(burst->IsEmitting());
    // The time is now 0.875 s. Particles emitted by 0.5 s with a lifetime of 0.2 s have ended by
    // 0.7 s.
    Steps(2, 0.125f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(burst->ParticleCount(), 0);
    // Further frames must not raise the event again.
    Steps(3, 0.125f);
    EXPECT_EQ(stops, 1);
}

// Particles leave the emitter's position at its start speed within the cone around its up axis,
// and keep their own course in the world when the emitter moves on.
TEST_F(RenderDataTest, ParticlesFlyFromTheEmitterInItsCone)
{
    auto object = GameObject::Create("Sparks");
    object->Transform()->SetPosition({2, 1, 0});
    object->Transform()->SetRotation(Quaternion::Euler(0, 0, -90)); // up turned to +x
    auto sparks = object->AddComponent<ParticleSystem>();
    // No continuous emission, so the 20 from Emit are the whole set.
    sparks->SetRateOverTime(0.0f);
    sparks->SetStartSpeed(2.0f);
    sparks->Emit(20);
    // Moved after emitting and before the step: particles tied to the emitter would show up far
    // from (2, 1, 0).
    object->Transform()->SetPosition({-5, -5, -5});
    Step(0.5f);
    ASSERT_EQ(sparks->Particles().size(), 20u);
    const float cosCone = std::cos(ParticleSystem::EMIT_CONE_DEGREES * Mathf::Deg2Rad);
    bool spread = false;
    for (const auto& particle : sparks->Particles()) {
        EXPECT_NEAR(particle.velocity.Magnitude(), 2.0f, 1e-4f);
        // The axis is +x and the speed is 2, so velocity.x / 2 is the cosine of the angle to the
        // axis; it must not fall below the cosine of the cone's angle.
        EXPECT_GE(particle.velocity.x / 2.0f, cosCone - 1e-4f);
        const Vector3 travelled = particle.position - Vector3{2, 1, 0};
        // A speed of 2 for 0.5 s covers 1 unit.
        EXPECT_NEAR(travelled.Magnitude(), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(particle.remaining, sparks->StartLifetime() - 0.5f);
        // 1.99 / 2 = 0.995 is the cosine of about 5.7 degrees. At least one particle must lean
        // further than that, so a system firing everything straight along the axis would fail.
        spread = spread || particle.velocity.x < 1.99f;
    }
    EXPECT_TRUE(spread);
}

TEST_F(RenderDataTest, MaterialInstancesHoldTheirOwnFloats)
{
    auto shared = std::make_shared<Material>("Shader Graphs/s_Decal");
    shared->SetFloat("_Alpha", 22.0f);
    auto decal = GameObject::Create("Puddle")->AddComponent<DecalProjector>();
    decal->SetMaterial(shared);

    // A copy of the current material for one fade: the shared one stays.
    auto copy = std::make_shared<Material>(*decal->Material());
    decal->SetMaterial(copy);
    copy->SetFloat("_Alpha", 110.0f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 22.0f);
    // The id from PropertyToID reaches the same float as the name does.
    EXPECT_EQ(decal->Material()->GetFloat(Material::PropertyToID("_Alpha")), 110.0f);
    EXPECT_EQ(copy->Shader(), "Shader Graphs/s_Decal");
    // A missing float reads as 0 without an error, so HasProperty is the way to tell it from a
    // stored 0.
    EXPECT_EQ(copy->GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(copy->HasProperty("_Missing"));

    // Values above 1 are clamped to 1.
    decal->SetFadeFactor(1.5f);
    EXPECT_EQ(decal->FadeFactor(), 1.0f);
    decal->SetFadeFactor(0.25f);
    EXPECT_EQ(decal->FadeFactor(), 0.25f);

    // A renderer's own material is made once, from its shared one.
    auto wall = GameObject::Create("Wall")->AddComponent<LineRenderer>();
    wall->SetSharedMaterial(shared);
    // The first Material() call makes the renderer's own copy, and later calls return that same
    // object, so edits through it don't reach the shared material.
    auto own = wall->Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(wall->Material(), own);
    own->SetShader("Shader Graphs/s_Transparent");
    own->SetRenderQueue(3000);
    own->SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(shared->Shader(), "Shader Graphs/s_Decal");
    // 2000 is the queue of a material that never had one set.
    EXPECT_EQ(shared->RenderQueue(), 2000);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 22.0f);
}

TEST_F(RenderDataTest, LineAndTrailRenderers)
{
    auto line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    // Raising the count creates points at zero, which stay there until they are set.
    EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
    // A count of 2 allows the indices 0 and 1.
    EXPECT_THROW(line->SetPosition(2, {}), ArgumentOutOfRangeException);
    EXPECT_THROW(line->SetPositionCount(-1), ArgumentOutOfRangeException);

    auto grenade = GameObject::Create("Grenade");
    auto trail = grenade->AddComponent<TrailRenderer>();
    trail->SetTime(0.3f);
    for (int i = 0; i < 3; ++i) {
        // Each step follows a move, so points are added at 0.04, 0.08 and 0.12 s.
        grenade->Transform()->SetPosition({static_cast<float>(i), 0, 0});
        Step(0.04f);
    }
    EXPECT_EQ(trail->PositionCount(), 3);
    EXPECT_EQ(trail->GetPosition(2), Vector3(2, 0, 0));
    Step(0.04f); // no move: no new point
    EXPECT_EQ(trail->PositionCount(), 3);
    // After nine steps the time is 0.36 s: the first point is 0.32 s old and drops out, the second
    // is 0.28 s old and stays.
    Steps(5, 0.04f); // at 0.36 s the point of 0.04 s is older than 0.3 s
    EXPECT_EQ(trail->PositionCount(), 2);
    EXPECT_EQ(trail->GetPosition(0), Vector3(1, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    // With emitting off, even a large move adds no point.
    trail->SetEmitting(false);
    grenade->Transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RenderDataTest, LightProbesRecomputeAtTheEndOfTheFrame)
{
    auto module = GameObject::Create("Module");
    // Probe positions are local to their object, so this offset has to show up in the world
    // positions below.
    module->Transform()->SetPosition({100, 0, 0});
    auto group = module->AddComponent<LightProbeGroup>();
    group->SetProbePositions({{0, 1, 0}, {2, 1, 0}});
    int completed = 0;
    LightProbes::OnTetrahedralizationCompleted().Subscribe([&] { ++completed; });

    EXPECT_EQ(LightProbes::Count(), 0);
    // The call merely requests the rebuild: the count stays 0 until the step, and a second request
    // in the same frame is merged with the first.
    LightProbes::TetrahedralizeAsync();
    LightProbes::TetrahedralizeAsync(); // one rebuild for the frame
    EXPECT_TRUE(LightProbes::IsTetrahedralizing());
    EXPECT_EQ(LightProbes::Count(), 0);
    Step();
    EXPECT_FALSE(LightProbes::IsTetrahedralizing());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LightProbes::Positions(), (std::vector<Vector3>{{100, 1, 0}, {102, 1, 0}}));
    // Nothing was requested for this frame, so no completion is raised.
    Step();
    EXPECT_EQ(completed, 1);

    // Per-renderer anchors.
    auto hero = GameObject::Create("Hero");
    auto renderer = hero->AddComponent<LineRenderer>();
    auto anchor = GameObject::Create("Hero anchor");
    EXPECT_EQ(renderer->ProbeAnchor(), nullptr);
    renderer->SetProbeAnchor(anchor->Transform());
    EXPECT_EQ(renderer->ProbeAnchor(), anchor->Transform());
    // The renderer doesn't keep its anchor alive; once the anchor is destroyed, the getter returns
    // null.
    DestroyImmediate(anchor);
    EXPECT_EQ(renderer->ProbeAnchor(), nullptr);
}

TEST_F(RenderDataTest, RenderComponentsComeFromData)
{
    auto files = std::make_shared<MemoryAssetSource>();
    // References by $asset use paths within the same source, so loading the template also needs
    // the material and sprite files set here.
    files->Set("Materials/Acid.json", R"({"$type": "Engine::Rendering::Material", "shader": "Shader Graphs/s_Decal",
        "renderQueue": 2450, "floats": [{"name": "_Alpha", "value": 22}]})");
    files->Set("Templates/Puddle.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Puddle",
        "components": [
            {"$type": "Engine::Rendering::DecalProjector", "material": {"$asset": "Materials/Acid.json"}, "fadeFactor": 0.5},
            {"$type": "Engine::Rendering::ParticleSystem", "loop": false, "startLifetime": 1.5, "playOnAwake": false},
            {"$type": "Engine::Rendering::Light", "intensity": 2.5},
            {"$type": "Engine::Rendering::Volume", "weight": 0.3},
            {"$type": "Engine::Rendering::TrailRenderer", "time": 0.4, "sortingOrder": 7},
            {"$type": "Engine::Rendering::LightProbeGroup", "probePositions": [{"x": 1}]},
            {"$type": "Engine::Rendering::SpriteRenderer", "sprite": {"$asset": "Sprites/Fog.json"},
             "color": {"r": 1, "g": 1, "b": 1, "a": 0.25}, "sortingOrder": -3}]}})");
    files->Set("Sprites/Fog.json", R"({"$type": "Engine::Sprite", "name": "Fog"})");
    AssetDatabase database(files);
    auto puddle = database.Load<ObjectTemplate>("Templates/Puddle.json");
    ASSERT_TRUE(puddle);
    auto object = puddle->Instantiate();
    ASSERT_TRUE(object);

    auto decal = object->GetComponent<DecalProjector>();
    EXPECT_EQ(decal->FadeFactor(), 0.5f);
    EXPECT_EQ(decal->Material()->RenderQueue(), 2450);
    EXPECT_EQ(decal->Material()->GetFloat("_Alpha"), 22.0f);
    auto particles = object->GetComponent<ParticleSystem>();
    EXPECT_FALSE(particles->Loop());
    EXPECT_EQ(particles->StartLifetime(), 1.5f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(object->GetComponent<Light>()->Intensity(), 2.5f);
    EXPECT_EQ(object->GetComponent<Volume>()->Weight(), 0.3f);
    EXPECT_EQ(object->GetComponent<TrailRenderer>()->Time(), 0.4f);
    EXPECT_EQ(object->GetComponent<TrailRenderer>()->SortingOrder(), 7);
    // The single entry names just x, which is enough to make a probe.
    EXPECT_EQ(object->GetComponent<LightProbeGroup>()->ProbePositions().size(), 1u);
    auto fog = object->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fog->Sprite()->Name(), "Fog");
    EXPECT_EQ(fog->Color().a, 0.25f);
    EXPECT_EQ(fog->SortingOrder(), -3);
    // Asking for the base type returns the first match in component order. The trail is listed
    // before the sprite, and the decal and particle components ahead of it don't count as
    // renderers.
    EXPECT_EQ(object->GetComponent<Renderer>(), object->GetComponent<TrailRenderer>()); // the first renderer
}

TEST_F(RenderDataTest, OutlineKeepsEachLiveRendererOnce)
{
    auto gun = GameObject::Create("Gun");
    auto outline = gun->AddComponent<Outline>();
    auto barrel = GameObject::Create("Barrel")->AddComponent<SpriteRenderer>();
    auto scope = GameObject::Create("Scope")->AddComponent<SpriteRenderer>();
    // The null entry is skipped and the second barrel ignored, with the first-added order kept.
    outline->AddRenderers({barrel, nullptr, scope, barrel});
    EXPECT_EQ(outline->Renderers(), (std::vector<std::shared_ptr<Renderer>>{barrel, scope}));

    // Switching the highlight is enabling the component; its renderers stay.
    outline->SetEnabled(false);
    EXPECT_FALSE(outline->Enabled());
    EXPECT_EQ(outline->Renderers().size(), 2u);

    DestroyImmediate(barrel->GameObject());
    // The destroyed renderer drops out of the list even though this test still holds a pointer to
    // it.
    EXPECT_EQ(outline->Renderers(), (std::vector<std::shared_ptr<Renderer>>{scope}));
    outline->RemoveRenderer(scope);
    EXPECT_TRUE(outline->Renderers().empty());
}
