#pragma once

#include <memory>

#include "Engine/Data/BuildList.h"
#include "Engine/Scene/ISceneSource.h"

namespace Engine {

class AssetDatabase;

// Fills a scene from its file in the build list:
//     {"objects": [<scene object>, ...]}
// (scene objects as SceneObjectReader reads them). Bad data logs one error and makes the
// scene manager refuse the load; what was made is destroyed before any lifecycle ran.
class JsonSceneSource : public virtual ISceneSource {
public:
    JsonSceneSource(std::shared_ptr<AssetDatabase> assets, BuildList buildList);

    bool Populate(Scene& scene) override;

private:
    std::shared_ptr<AssetDatabase> _assets;
    BuildList _buildList;
};

} // namespace Engine
