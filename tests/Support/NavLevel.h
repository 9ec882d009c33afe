#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Nav/OffMeshLink.h"
#include "Engine/Physics/BoxCollider.h"

namespace EngineTesting {

// A small level for navigation tests, built in code. Its walkable tops are at y = 0:
//  - a floor from -10 to 10 in x and z, with a wall (1 x 2 x 10) across it at x = 0, z -5..5;
//  - an island from 13 to 19 in x, -3 to 3 in z, beyond a gap;
//  - a far island from 30 to 36 in x that nothing joins.
// Agent radius 0.5, so the walkable area keeps 0.5 from every edge and wall.
inline std::shared_ptr<Engine::Physics::BoxCollider> NavBox(const std::string& name, Engine::Vector3 center,
                                                           Engine::Vector3 size)
{
    auto object = Engine::GameObject::Create(name);
    object->Transform()->SetPosition(center);
    auto box = object->AddComponent<Engine::Physics::BoxCollider>();
    box->SetSize(size);
    return box;
}

inline void NavLevel(bool wall = true)
{
    NavBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    if (wall) NavBox("wall", {0, 1, 0}, {1, 2, 10});
    NavBox("island", {16, -0.5f, 0}, {6, 1, 6});
    NavBox("far island", {33, -0.5f, 0}, {6, 1, 6});
}

// A jump link from the floor (9, 0, 0) to the island (14, 0, 0).
inline std::shared_ptr<Engine::Nav::OffMeshLink> NavLink(bool biDirectional = true)
{
    auto start = Engine::GameObject::Create("link start");
    start->Transform()->SetPosition({9, 0, 0});
    auto end = Engine::GameObject::Create("link end");
    end->Transform()->SetPosition({14, 0, 0});
    auto link = start->AddComponent<Engine::Nav::OffMeshLink>();
    link->SetStartTransform(start->Transform());
    link->SetEndTransform(end->Transform());
    link->SetBiDirectional(biDirectional);
    return link;
}

// A surface built at once (not waiting for its start).
inline std::shared_ptr<Engine::Nav::NavMeshSurface> NavSurface()
{
    auto surface = Engine::GameObject::Create("navigation")->AddComponent<Engine::Nav::NavMeshSurface>();
    surface->BuildNavMesh();
    return surface;
}

inline std::shared_ptr<Engine::Nav::NavMeshAgent> NavAgent(Engine::Vector3 position)
{
    auto object = Engine::GameObject::Create("agent");
    object->Transform()->SetPosition(position);
    return object->AddComponent<Engine::Nav::NavMeshAgent>();
}

} // namespace EngineTesting
