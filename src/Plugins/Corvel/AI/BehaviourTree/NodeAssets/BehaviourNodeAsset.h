#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/AI/BehaviourTree/NodeAssets/IBehaviourNodeAsset.h"

namespace Corvel::AI {

// A node asset with a configured name; Create() builds the node under that name. Call Create()
// through the interface: a subclass's Create(name) hides it.
template <class T>
class BehaviourNodeAsset : public virtual IBehaviourNodeAsset<T> {
public:
    using NodePtr = std::shared_ptr<BehaviourNode<T>>;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    NodePtr Create() const override { return Create(_name); }

    static void Register(Engine::TypeBuilder<BehaviourNodeAsset> type) { type.Field("name", &BehaviourNodeAsset::_name); }

protected:
    virtual NodePtr Create(const std::string& name) const = 0;

    std::string _name;
};

} // namespace Corvel::AI
