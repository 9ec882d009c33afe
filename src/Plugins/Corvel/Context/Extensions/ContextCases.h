#pragma once

#include "Engine/Core/Delegate.h"
#include "Plugins/Corvel/Context/IContext.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Engine {
class Scene;
} // namespace Engine

namespace Corvel::Contexts {

// Small conveniences over a context.
class ContextCases {
public:
    ContextCases() = delete;

    // Whether `context` is the direct parent of `it` (grandparents do not count).
    static bool IsParent(const IContext& it, const IContext& context) { return it.Parent().get() == &context; }

    static IContext& Install(IContext& context, IContextInstaller& installer) {
        installer.Install(context);
        return context;
    }

    // Runs every SceneContextInstaller of the scene's objects (inactive ones too when asked), root
    // by root, each root's hierarchy depth first.
    static void InstallFromScene(IContext& context, const Engine::Scene& scene, bool includeInactive);

    static void WhenInit(IContext& context, const Engine::Action<>& action) { context.OnInitiazized().Subscribe(action); }
    static void WhenEnable(IContext& context, const Engine::Action<>& action) { context.OnEnabled().Subscribe(action); }
    static void WhenDisable(IContext& context, const Engine::Action<>& action) { context.OnDisabled().Subscribe(action); }
    static void WhenDispose(IContext& context, const Engine::Action<>& action) { context.OnDisposed().Subscribe(action); }
    static void WhenUpdate(IContext& context, const Engine::Action<float>& action) { context.OnUpdated().Subscribe(action); }
    static void WhenFixedUpdate(IContext& context, const Engine::Action<float>& action) {
        context.OnFixedUpdated().Subscribe(action);
    }
    static void WhenLateUpdate(IContext& context, const Engine::Action<float>& action) {
        context.OnLateUpdated().Subscribe(action);
    }
};

} // namespace Corvel::Contexts
