#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Editor tool: copies the local pose (positions and rotations, not scales) of one skeleton onto
// an identical one, bone by bone in hierarchy order; refuses hierarchies that differ.
// Data: "copyFrom", "copyTo".
class CopyPoseByHierarchy : public Engine::Component {
public:
    void SetCopyFrom(const std::shared_ptr<Engine::Transform>& from) { _copyFrom = from; }
    void SetCopyTo(const std::shared_ptr<Engine::Transform>& to) { _copyTo = to; }

    void Copy();
    // Every descendant of the root, depth first: each child, then its descendants.
    static void AddToList(const Engine::Transform& root, std::vector<std::shared_ptr<Engine::Transform>>& list);

    static void Register(Engine::TypeBuilder<CopyPoseByHierarchy> type);

private:
    std::weak_ptr<Engine::Transform> _copyFrom;
    std::weak_ptr<Engine::Transform> _copyTo;
};
