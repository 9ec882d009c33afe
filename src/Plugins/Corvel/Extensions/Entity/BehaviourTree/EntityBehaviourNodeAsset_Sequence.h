/*
 * Supplies a sequence with its configured child assets: the list is held as entity node assets,
 * and Children() presents it to the base class in the base's own pointer type.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset_Sequence.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"

namespace Corvel::Extensions {

// A sequence named after the asset, with one new child node per child asset, in order.
class EntityBehaviourNodeAsset_Sequence : public AI::BehaviourNodeAsset_Sequence<Entities::IEntity>,
                                          public virtual IEntityBehaviourNodeAsset {
public:
    using ChildList = std::vector<std::shared_ptr<IEntityBehaviourNodeAsset>>;

    EntityBehaviourNodeAsset_Sequence() = default;
    explicit EntityBehaviourNodeAsset_Sequence(ChildList children) : _children(std::move(children)) {}

    // The iterator pair copies the pointers in order into a separate vector, so a result already
    // returned is unaffected by a later SetChildren.
    std::vector<AssetPtr> Children() const override { return {_children.begin(), _children.end()}; }
    void SetChildren(ChildList children) { _children = std::move(children); }

    static void Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Sequence> type) {
        // The common fields come from the plain node asset, and only the child list is added here.
        type.Base<AI::BehaviourNodeAsset<Entities::IEntity>>().Field("children", &EntityBehaviourNodeAsset_Sequence::_children);
    }

private:
    ChildList _children;
};

} // namespace Corvel::Extensions
