// The world position of a transform three levels below its root: read through the pose the
// transform keeps, beside the same walk up the parents that every read made before, and the same
// two after the root moved (the kept pose is then made anew once).
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"

namespace {

struct Chain {
    std::shared_ptr<Engine::Transform> root;
    std::shared_ptr<Engine::Transform> leaf;
    const Engine::Transform* levels[4] = {}; // root first
};

// The uncached computation: the leaf's local position through each parent's scale, rotation and
// position, innermost first (the levels held as plain pointers, as the parent links are).
Engine::Vector3 ChainPosition(const Chain& chain)
{
    Engine::Vector3 point = chain.levels[3]->LocalPosition();
    for (int level = 2; level >= 0; --level) {
        const Engine::Transform& t = *chain.levels[level];
        point = t.LocalRotation() * Engine::Vector3::Scale(t.LocalScale(), point) + t.LocalPosition();
    }
    return point;
}

// root > body > arm > hand, each level moved, turned and scaled.
Chain MakeChain()
{
    Engine::Runtime::Reset();
    std::shared_ptr<Engine::Transform> parent;
    Chain chain;
    for (int level = 0; level < 4; ++level) {
        auto t = Engine::GameObject::Create("level")->Transform();
        const float f = static_cast<float>(level + 1);
        t->SetLocalPosition({0.5f * f, 1.25f, -0.75f * f});
        t->SetLocalEulerAngles({10.0f * f, 35.0f * f, 5.0f});
        t->SetLocalScale({1.0f + 0.1f * f, 1.0f, 0.9f});
        if (parent) t->SetParent(parent, false);
        if (!chain.root) chain.root = t;
        chain.levels[level] = t.get();
        parent = t;
    }
    chain.leaf = parent;
    if (ChainPosition(chain).x != chain.leaf->Position().x) std::abort(); // both must compute the same
    return chain;
}

Engine::Vector3 CachedPosition(const Chain& chain) { return chain.leaf->Position(); }

template <Engine::Vector3 (*Read)(const Chain&)>
void PositionDepth3(benchmark::State& state)
{
    Chain chain = MakeChain();
    for (auto _ : state) benchmark::DoNotOptimize(Read(chain));
    Engine::Runtime::Reset();
}

// A root move, then the leaf's position: the cost of staling the chain and making it again.
template <Engine::Vector3 (*Read)(const Chain&)>
void PositionDepth3AfterRootMove(benchmark::State& state)
{
    Chain chain = MakeChain();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 0.25f;
        chain.root->SetLocalPosition({x, 1.0f, 2.0f});
        benchmark::DoNotOptimize(Read(chain));
    }
    Engine::Runtime::Reset();
}

void PositionDepth3Cached(benchmark::State& state) { PositionDepth3<CachedPosition>(state); }
void PositionDepth3ChainWalk(benchmark::State& state) { PositionDepth3<ChainPosition>(state); }
void PositionDepth3AfterRootMoveCached(benchmark::State& state) { PositionDepth3AfterRootMove<CachedPosition>(state); }
void PositionDepth3AfterRootMoveChainWalk(benchmark::State& state) { PositionDepth3AfterRootMove<ChainPosition>(state); }

} // namespace

BENCHMARK(PositionDepth3Cached);
BENCHMARK(PositionDepth3ChainWalk);
BENCHMARK(PositionDepth3AfterRootMoveCached);
BENCHMARK(PositionDepth3AfterRootMoveChainWalk);

BENCHMARK_MAIN();
