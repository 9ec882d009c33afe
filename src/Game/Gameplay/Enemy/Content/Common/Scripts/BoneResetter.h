#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "Engine/Animation/SpriteSkin.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Records the rest pose of an enemy's bones at init (the bones of the skinned sprites below
// RootBone, else RootBone and every transform below it) and puts them back on ResetBones.
// Data: "RootBone".
class BoneResetter : public virtual Corvel::Entities::IEntityInit {
public:
    std::weak_ptr<Engine::Transform> RootBone;

    void Init(Corvel::Entities::IEntity& entity) override;
    void ResetBones();
    std::size_t RecordedCount() const noexcept { return _bones.size(); }

    static void Register(Engine::TypeBuilder<BoneResetter> type) { type.Field("RootBone", &BoneResetter::RootBone); }

private:
    struct BoneData {
        std::weak_ptr<Engine::Transform> Bone;
        Engine::Vector3 LocalPosition;
        Engine::Quaternion LocalRotation;
        Engine::Vector3 LocalScale;
    };

    void Record(const std::shared_ptr<Engine::Transform>& bone);
    void RecordHierarchy(const std::shared_ptr<Engine::Transform>& bone);

    std::vector<BoneData> _bones;
    std::unordered_set<const Engine::Transform*> _boneSet;
    std::vector<std::shared_ptr<Engine::Animation::SpriteSkin>> _skinSprites;
};

} // namespace Game::Gameplay
