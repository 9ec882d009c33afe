#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/SceneContext.h"

namespace App {

// The app-wide context, made from its template by the boot scene and kept across scene loads
// for the whole run. There is only ever one: a later app context object destroys itself when
// it is created while one is live. Instance is where every scene finds the app services; it is
// empty before the first app context is created and after it is destroyed.
class AppContext : public Corvel::Contexts::SceneContext {
public:
    static std::shared_ptr<AppContext> Instance() { return s_instance.lock(); }

    static void Register(Engine::TypeBuilder<AppContext> type) { type.Base<Corvel::Contexts::SceneContext>(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::weak_ptr<AppContext> s_instance;
};

} // namespace App
