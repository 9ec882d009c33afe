#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNode.h"

namespace Corvel::AI {

// Configuration that builds a new, independent node graph at every Create.
template <class T>
class IBehaviourNodeAsset : public virtual Engine::Object {
public:
    virtual const std::string& Name() const = 0;
    virtual std::shared_ptr<BehaviourNode<T>> Create() const = 0;
};

} // namespace Corvel::AI
