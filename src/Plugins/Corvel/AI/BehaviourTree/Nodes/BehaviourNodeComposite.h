#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// A node over an ordered list of children. Missing children are left out, so every child in
// the list can be run.
template <class T>
class BehaviourNodeComposite : public BehaviourNode<T> {
    using Base = BehaviourNode<T>;

public:
    using NodePtr = typename Base::NodePtr;
    using NodeList = std::vector<NodePtr>;

    BehaviourNodeComposite(std::string name, const NodeList& nodes) : Base(std::move(name)) { Copy(nodes); }
    // Any range of node pointers, e.g. of a derived node type.
    template <class Range>
    BehaviourNodeComposite(std::string name, const Range& nodes) : Base(std::move(name)) {
        Copy(nodes);
    }

    const NodeList& Nodes() const noexcept { return _nodes; }

    // Direct children first, then each child's own search, in order.
    NodePtr FindChild(std::string_view name) const override {
        for (const NodePtr& node : _nodes)
            if (node->Name() == name) return node;
        for (const NodePtr& node : _nodes)
            if (NodePtr found = node->FindChild(name)) return found;
        return nullptr;
    }

protected:
    NodeList _nodes;

private:
    template <class Range>
    void Copy(const Range& nodes) {
        for (const auto& node : nodes)
            if (node) _nodes.push_back(node);
    }
};

} // namespace Corvel::AI
