/*
 * Takes a snapshot of local bone transforms and writes it back on request. Init must run first,
 * since it builds the list that ResetBones walks; with no live root the list stays empty and a
 * reset does nothing. Bones are held weakly, so ones destroyed since are skipped.
 */
#include "Game/Gameplay/Enemy/Content/Common/Scripts/BoneResetter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

void BoneResetter::Init(Corvel::Entities::IEntity&) {
    // Starting empty lets a repeated Init record the current pose afresh instead of keeping the
    // old one.
    _bones.clear();
    _boneSet.clear();
    _skinSprites.clear();
    auto root = RootBone.lock();
    if (!root) return;
    if (auto object = root->GameObject()) _skinSprites = object->GetComponentsInChildren<Engine::Animation::SpriteSkin>(true);
    if (_skinSprites.empty()) {
        RecordHierarchy(root);
        return;
    }
    for (const auto& skin : _skinSprites)
        for (const auto& bone : skin->BoneTransforms())
            if (bone) Record(bone);
}

void BoneResetter::RecordHierarchy(const std::shared_ptr<Engine::Transform>& bone) {
    Record(bone);
    for (int i = 0; i < bone->ChildCount(); ++i) RecordHierarchy(bone->GetChild(i));
}

void BoneResetter::Record(const std::shared_ptr<Engine::Transform>& bone) {
    // Skins can share bones; the first record wins and repeats are dropped.
    if (!_boneSet.insert(bone.get()).second) return;
    _bones.push_back({bone, bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
}

void BoneResetter::ResetBones() {
    for (const auto& data : _bones) {
        auto bone = data.Bone.lock();
        if (!bone) continue;
        bone->SetLocalPosition(data.LocalPosition);
        bone->SetLocalRotation(data.LocalRotation);
        bone->SetLocalScale(data.LocalScale);
    }
}

static const Engine::TypeRegistration<BoneResetter> s_type{"Game::Gameplay::BoneResetter"};

} // namespace Game::Gameplay
