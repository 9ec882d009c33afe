#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueMap.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueReads.h"
#include "Plugins/Corvel/Entities/Internal/IndexedSet.h"
#include "Plugins/Corvel/UI/IViewBehaviour.h"

namespace Corvel::UI {

// A UI view: values under integer view keys and a set of view behaviours that it drives with its
// own lifecycle (init, show, hide, dispose). Values follow the context's rules: AddValue never
// replaces, SetValue always raises OnValueChanged (never OnValueAdded).
class IView : public virtual Engine::Object, public Entities::TypedValueReads<IView> {
public:
    using ValueMap = Entities::TypedValueMap;
    using BehaviourSet = Entities::IndexedSet<ViewBehaviourPtr>;
    using ViewEvent = Engine::Signal<IView&>;
    using ValueEvent = Engine::Signal<int, const Engine::ObjectPtr&>;
    using BehaviourEvent = Engine::Signal<const ViewBehaviourPtr&>;

    virtual ViewEvent& OnInitialized() = 0;
    virtual ViewEvent& OnDisposed() = 0;
    virtual ViewEvent& OnShown() = 0;
    virtual ViewEvent& OnHidden() = 0;
    virtual ValueEvent& OnValueAdded() = 0;
    virtual ValueEvent& OnValueDeleted() = 0;
    virtual ValueEvent& OnValueChanged() = 0;
    virtual BehaviourEvent& OnBehaviourAdded() = 0;
    virtual BehaviourEvent& OnBehaviourRemoved() = 0;

    virtual std::string Name() const = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsVisible() const = 0;
    virtual const ValueMap& Values() const = 0;
    virtual const BehaviourSet& Behaviours() const = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // Values.
    virtual bool AddValue(int key, Engine::ObjectPtr value) = 0;
    virtual void SetValue(int key, Engine::ObjectPtr value) = 0;
    virtual bool DelValue(int key) = 0;
    virtual bool DelValue(int key, Engine::ObjectPtr& removed) = 0;
    virtual bool HasValue(int key) const = 0;
    // Null for a missing key.
    virtual Engine::ObjectPtr GetValue(int key) const = 0;
    virtual bool TryGetValue(int key, Engine::ObjectPtr& value) const = 0;

    using Entities::TypedValueReads<IView>::GetValue;
    // Unlike an entity's: true when the key is present; `value` is the stored value when it is a T, else null.
    template <class T>
    bool TryGetValue(int key, std::shared_ptr<T>& value) const {
        const Engine::ObjectPtr* stored = Values().Find(key);
        value = stored ? std::dynamic_pointer_cast<T>(*stored) : nullptr;
        return stored != nullptr;
    }

    // Behaviours.
    virtual bool AddBehaviour(const ViewBehaviourPtr& behaviour) = 0;
    virtual bool DelBehaviour(const ViewBehaviourPtr& behaviour) = 0;
    virtual bool HasBehaviour(const ViewBehaviourPtr& behaviour) const = 0;

    // The first member that is a T, in set order.
    template <class T>
    std::shared_ptr<T> GetBehaviour() const {
        for (const ViewBehaviourPtr& behaviour : Behaviours())
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) return typed;
        return nullptr;
    }
    template <class T>
    bool TryGetBehaviour(std::shared_ptr<T>& result) const {
        result = GetBehaviour<T>();
        return result != nullptr;
    }
    template <class T>
    bool HasBehaviour() const {
        return GetBehaviour<T>() != nullptr;
    }
    // Adds a new T made with its parameterless constructor.
    template <class T>
    bool AddBehaviour() {
        return AddBehaviour(std::make_shared<T>());
    }
    // Removes the first T; false when there is none.
    template <class T>
    bool DelBehaviour() {
        auto found = GetBehaviour<T>();
        return found && DelBehaviour(found);
    }
};

} // namespace Corvel::UI
