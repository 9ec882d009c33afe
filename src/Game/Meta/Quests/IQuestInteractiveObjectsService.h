#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// A scene's keyed registry of what location quests point at (authored with the scene, only read
// at run time). Lookups use the exact key.
template <class T>
class IQuestInteractiveObjectsService : public Engine::Component {
public:
    using Dictionary = Game::Utils::SerializedDictionary<std::string, T>;

    const Dictionary& InteractiveObjects() const noexcept { return _interactiveObjects; }
    // For scenes built in code.
    Dictionary& InteractiveObjects() noexcept { return _interactiveObjects; }

    bool TryGetValue(const std::string& key, T& value) const {
        const auto found = _interactiveObjects.find(key);
        if (found == _interactiveObjects.end()) return false;
        value = found->second;
        return true;
    }
    // The entry, or null.
    const T* Find(const std::string& key) const {
        const auto found = _interactiveObjects.find(key);
        return found == _interactiveObjects.end() ? nullptr : &found->second;
    }
    bool HasValue(const std::string& key) const { return _interactiveObjects.contains(key); }

    static void Register(Engine::TypeBuilder<IQuestInteractiveObjectsService> type) {
        type.Field("interactiveObjects", &IQuestInteractiveObjectsService::_interactiveObjects);
    }

private:
    Dictionary _interactiveObjects;
};

} // namespace Game::Meta
