/*
 * Copies a pose between two hierarchies in three passes: list both, compare them, then write;
 * nothing is written until counts and names have matched, so a refused copy leaves the target as
 * it was.
 */
#include "Game/Gameplay/SceneTools/CopyPoseByHierarchy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/P.h"

void CopyPoseByHierarchy::AddToList(const Engine::Transform& root, std::vector<std::shared_ptr<Engine::Transform>>& list) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        auto child = root.GetChild(i);
        list.push_back(child);
        AddToList(*child, list);
    }
}

// The lists pair up by index, so both must come from the same walk, AddToList. With either root
// gone it returns without a message.
void CopyPoseByHierarchy::Copy() {
    auto from = _copyFrom.lock();
    auto to = _copyTo.lock();
    if (!Engine::IsAlive(from) || !Engine::IsAlive(to)) return;
    std::vector<std::shared_ptr<Engine::Transform>> sources;
    std::vector<std::shared_ptr<Engine::Transform>> targets;
    AddToList(*from, sources);
    AddToList(*to, targets);
    if (sources.size() != targets.size()) {
        Game::P::LogError("Different count of transforms!");
        return;
    }
    // Collects the verdict instead of returning, so one run logs all the name mismatches.
    bool differs = false;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string& source = sources[i]->GameObject()->Name();
        const std::string& target = targets[i]->GameObject()->Name();
        if (source != target) {
            Game::P::LogError("Different names in hierarchy! (From: " + source + " | To: " + target + " )");
            differs = true;
        }
    }
    if (differs) return;
    // The roots are not in the lists, so their pose is copied here; their names are not compared.
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        targets[i]->SetLocalPosition(sources[i]->LocalPosition());
        targets[i]->SetLocalRotation(sources[i]->LocalRotation());
    }
}

void CopyPoseByHierarchy::Register(Engine::TypeBuilder<CopyPoseByHierarchy> type) {
    type.Field("copyFrom", &CopyPoseByHierarchy::_copyFrom).Field("copyTo", &CopyPoseByHierarchy::_copyTo);
}

static const Engine::TypeRegistration<CopyPoseByHierarchy> s_type{"CopyPoseByHierarchy"};
