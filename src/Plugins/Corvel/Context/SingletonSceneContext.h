#pragma once

#include <memory>

#include "Plugins/Corvel/Context/SceneContext.h"

namespace Corvel::Contexts {

// A scene context with a static Instance of type T, set when it is created and cleared when it is
// destroyed while it is the instance. A later one replaces the instance; destroying the replaced
// one leaves the newer instance in place.
template <class T>
class SingletonSceneContext : public SceneContext {
public:
    static std::shared_ptr<T> Instance() { return s_instance.lock(); }

    // Sets Instance to this object, as creation does.
    void DebugInitialize() { SetInstance(); }

protected:
    void Awake() override {
        SceneContext::Awake();
        SetInstance();
    }

    void OnDestroy() override {
        SceneContext::OnDestroy();
        if (s_instance.lock() == std::dynamic_pointer_cast<T>(shared_from_this())) s_instance.reset();
    }

private:
    void SetInstance() { s_instance = std::dynamic_pointer_cast<T>(shared_from_this()); }

    static inline std::weak_ptr<T> s_instance;
};

} // namespace Corvel::Contexts
