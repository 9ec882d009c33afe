/*
 * Stores a sprite's bones as weak references and resolves them to shared pointers on request, so
 * the skin does not keep its skeleton alive.
 */
#include "Engine/Animation/SpriteSkin.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

std::vector<std::shared_ptr<Engine::Transform>> SpriteSkin::BoneTransforms() const
{
    std::vector<std::shared_ptr<Engine::Transform>> bones;
    bones.reserve(_boneTransforms.size());
    for (const auto& bone : _boneTransforms) {
        // A lost bone still takes its slot as null; skipping it would shift later bones. With bone
        // 1 of 3 gone, the result is bone 0, null, bone 2.
        auto b = bone.lock();
        bones.push_back(Engine::IsAlive(b) ? b : nullptr);
    }
    return bones;
}

void SpriteSkin::SetBoneTransforms(const std::vector<std::shared_ptr<Engine::Transform>>& bones)
{
    _boneTransforms.assign(bones.begin(), bones.end());
}

void SpriteSkin::Register(Engine::TypeBuilder<SpriteSkin> type)
{
    type.Field("rootBone", &SpriteSkin::_rootBone).Field("boneTransforms", &SpriteSkin::_boneTransforms);
}

static const Engine::TypeRegistration<SpriteSkin> s_skinType{"Engine::Animation::SpriteSkin"};

} // namespace Engine::Animation
