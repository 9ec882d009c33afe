#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Game::Meta {

// The quest pointer as location quests drive it.
class LocationQuestUseCases {
public:
    LocationQuestUseCases() = delete;

    // On the keyed track point plus the offset; hidden when the registry lacks the key.
    static void ShowPointer(const std::string& key, const Engine::Vector3& offset);
    static void ShowPointer(const Engine::Transform& point, const Engine::Vector3& offset);
    static void HidePointer();
};

} // namespace Game::Meta
