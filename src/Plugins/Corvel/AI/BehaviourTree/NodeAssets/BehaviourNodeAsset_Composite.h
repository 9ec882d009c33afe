#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/BehaviourNodeAsset.h"

namespace Corvel::AI {

// Builds its children, in order, while it builds the composite; missing child assets give no
// child.
template <class T>
class BehaviourNodeAsset_Composite : public BehaviourNodeAsset<T> {
public:
    using NodePtr = typename BehaviourNodeAsset<T>::NodePtr;
    using AssetPtr = std::shared_ptr<IBehaviourNodeAsset<T>>;

    virtual std::vector<AssetPtr> Children() const = 0;

protected:
    virtual NodePtr Create(const std::string& name, std::vector<NodePtr> children) const = 0;

    NodePtr Create(const std::string& name) const final {
        std::vector<NodePtr> nodes;
        for (const AssetPtr& child : Children())
            if (child) nodes.push_back(child->Create());
        return Create(name, std::move(nodes));
    }
};

} // namespace Corvel::AI
