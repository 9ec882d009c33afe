#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;

// One loaded (or unloaded) scene: a name, its build index (-1 outside the build list), and its
// root objects in order. Loaded and unloaded by SceneManager; compared by identity.
class Scene final : public virtual Object, public std::enable_shared_from_this<Scene> {
    struct Key {
        explicit Key() = default;
    };

public:
    Scene(Key, std::string name, int buildIndex, std::string path);

    const std::string& Name() const noexcept { return _name; }
    int BuildIndex() const noexcept { return _buildIndex; }
    const std::string& Path() const noexcept { return _path; }
    bool IsLoaded() const noexcept { return _loaded; }

    int RootCount() const noexcept { return static_cast<int>(_roots.size()); }
    const std::vector<std::shared_ptr<GameObject>>& GetRootGameObjects() const noexcept { return _roots; }

private:
    friend class Runtime;
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;

    static std::shared_ptr<Scene> Make(std::string name, int buildIndex, std::string path);

    std::string _name;
    int _buildIndex;
    std::string _path;
    bool _loaded = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

} // namespace Engine
