/*
 * Provides helpers for building UI objects in code, so that view tests can work on rect transforms
 * without loading a scene.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Support/EngineTest.h"

namespace BaseUITesting {

// UI objects built in code: each with a rect transform, optionally under a parent.
class ViewTest : public EngineTesting::EngineTest {
protected:
    static std::shared_ptr<Engine::GameObject> MakeObject(const std::string& name,
                                                          const std::shared_ptr<Engine::GameObject>& parent = nullptr) {
        auto object = Engine::GameObject::Create(name);
        // RectTransform becomes the object's Transform(), which Rect relies on, so it is added
        // before any parent is set.
        object->AddComponent<Engine::RectTransform>();
        if (parent) object->Transform()->SetParent(parent->Transform());
        return object;
    }

    // Null if the object's transform is a plain one.
    static std::shared_ptr<Engine::RectTransform> Rect(const std::shared_ptr<Engine::GameObject>& object) {
        return std::dynamic_pointer_cast<Engine::RectTransform>(object->Transform());
    }
};

} // namespace BaseUITesting
