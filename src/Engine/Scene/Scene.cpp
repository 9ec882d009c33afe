/*
 * Builds scenes through a factory, as the constructor needs the private Key; a new scene starts
 * not loaded and without roots.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Scene::Scene(Key, std::string name, int buildIndex, std::string path)
    : _name(std::move(name)), _buildIndex(buildIndex), _path(std::move(path)) {}

std::shared_ptr<Scene> Scene::Make(std::string name, int buildIndex, std::string path) {
    return std::make_shared<Scene>(Key{}, std::move(name), buildIndex, std::move(path));
}

} // namespace Engine
