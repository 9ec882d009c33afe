#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// A sprite deformed by a skeleton: its root bone and the bone transforms it follows, in bone
// order. A bone that is gone reads as null.
class SpriteSkin : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> RootBone() const {
        return Engine::AliveOrNull(_rootBone);
    }
    void SetRootBone(const std::shared_ptr<Engine::Transform>& bone) { _rootBone = bone; }

    std::vector<std::shared_ptr<Engine::Transform>> BoneTransforms() const;
    void SetBoneTransforms(const std::vector<std::shared_ptr<Engine::Transform>>& bones);

    static void Register(Engine::TypeBuilder<SpriteSkin> type);

private:
    std::weak_ptr<Engine::Transform> _rootBone;
    std::vector<std::weak_ptr<Engine::Transform>> _boneTransforms;
};

} // namespace Engine::Animation
