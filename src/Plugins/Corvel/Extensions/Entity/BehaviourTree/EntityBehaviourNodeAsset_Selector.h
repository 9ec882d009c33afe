/*
 * Turns a configured list of child assets into the children of a selector: data or SetChildren
 * fills the list, and the base class gets it through Children().
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset_Selector.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"

namespace Corvel::Extensions {

// A selector named after the asset, with one new child node per child asset, in order.
class EntityBehaviourNodeAsset_Selector : public AI::BehaviourNodeAsset_Selector<Entities::IEntity>,
                                          public virtual IEntityBehaviourNodeAsset {
public:
    using ChildList = std::vector<std::shared_ptr<IEntityBehaviourNodeAsset>>;

    EntityBehaviourNodeAsset_Selector() = default;
    explicit EntityBehaviourNodeAsset_Selector(ChildList children) : _children(std::move(children)) {}

    // Builds a new vector on each call, converting the pointers to the base's type; the assets are
    // shared, not copied. Null entries are kept: three entries with an empty second give three
    // pointers, the second null.
    std::vector<AssetPtr> Children() const override { return {_children.begin(), _children.end()}; }
    void SetChildren(ChildList children) { _children = std::move(children); }

    static void Register(Engine::TypeBuilder<EntityBehaviourNodeAsset_Selector> type) {
        type.Base<AI::BehaviourNodeAsset<Entities::IEntity>>().Field("children", &EntityBehaviourNodeAsset_Selector::_children);
    }

private:
    ChildList _children;
};

} // namespace Corvel::Extensions
