#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// A root node run over one source by its owner's ticks. The source is not owned: it outlives
// the tree (the game's tree belongs to a behaviour of its entity).
template <class T>
class BehaviourTree {
public:
    using NodePtr = typename BehaviourNode<T>::NodePtr;

    BehaviourTree(NodePtr root, T& source) : _root(std::move(root)), _source(&source) {
        if (!_root) throw Engine::ArgumentNullException("root");
    }

    const NodePtr& Root() const noexcept { return _root; }
    T& Source() const noexcept { return *_source; }

    // A finished root starts again on the next update.
    void Update(float deltaTime) { _root->Run(*_source, deltaTime); }
    void Abort() { _root->Abort(*_source); }

    // The root when its name matches, else the root's search; null for an empty name.
    NodePtr FindChild(std::string_view name) const {
        if (name.empty()) return nullptr;
        if (_root->Name() == name) return _root;
        return _root->FindChild(name);
    }

private:
    NodePtr _root;
    T* _source;
};

} // namespace Corvel::AI
