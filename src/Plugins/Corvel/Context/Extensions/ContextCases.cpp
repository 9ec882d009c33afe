/*
 * Finds the installers below a scene's root objects and runs them on a single context.
 */
#include "Plugins/Corvel/Context/Extensions/ContextCases.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstaller.h"

namespace Corvel::Contexts {

void ContextCases::InstallFromScene(IContext& context, const Engine::Scene& scene, bool includeInactive) {
    const auto roots = scene.GetRootGameObjects(); // an installer may add objects
    for (const auto& root : roots) {
        if (!root) continue;
        // The search runs when the root's turn comes, so it can find objects added there by an
        // earlier root's installers.
        for (const auto& installer : root->GetComponentsInChildren<SceneContextInstaller>(includeInactive))
            installer->Install(context);
    }
}

} // namespace Corvel::Contexts
