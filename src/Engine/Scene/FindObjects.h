#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

// Components of type T (a class or an interface) on the objects of every loaded scene, the
// kept-across-loads scene included: scenes in load order, roots in order, depth first. Objects
// inactive in their hierarchy only with includeInactive; disabled components are included.
template <class T>
std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<std::shared_ptr<T>> out;
    const int count = SceneManager::SceneCount();
    for (int i = 0; i <= count; ++i) {
        const auto scene = i < count ? SceneManager::GetSceneAt(i) : SceneManager::DontDestroyOnLoadScene();
        for (const auto& root : scene->GetRootGameObjects()) root->CollectComponentsInChildren(out, includeInactive);
    }
    return out;
}

// The first of FindObjectsOfType, or null.
template <class T>
std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) {
    const int count = SceneManager::SceneCount();
    for (int i = 0; i <= count; ++i) {
        const auto scene = i < count ? SceneManager::GetSceneAt(i) : SceneManager::DontDestroyOnLoadScene();
        for (const auto& root : scene->GetRootGameObjects())
            if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

} // namespace Engine
