/*
 * Logs the objects below a template's root whose local z isn't 0, working on a temporary copy that
 * is destroyed at the end.
 */
#include "Game/Gameplay/SceneTools/CheckZPositionHelper.h"

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/P.h"

namespace Game::Core {

void CheckZPositionHelper::CheckPrefab() {
    if (!prefabToCheck) {
        P::LogError("Префаб не назначен.");
        return;
    }
    auto copy = prefabToCheck->Instantiate();
    if (!copy) return; // the template's data error is logged already
    // The root's own z is not tested: the walk starts at its children.
    CheckChildObjects(*copy->Transform());
    // Read before the copy is destroyed, since the closing message needs it.
    const std::string name = copy->Name();
    Engine::DestroyImmediate(copy);
    P::Log("Проверка объекта " + name + " на позиции Z закончена");
}

void CheckZPositionHelper::CheckChildObjects(const Engine::Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto child = parent.GetChild(i);
        // Local, so a child at 0 under a parent at 5 is not reported, while that parent is.
        float z = child->LocalPosition().z;
        if (z != 0.0f)
            P::Log(fmt::format("Объект '{0}' имеет координату Z, отличную от нуля: {1}", child->GameObject()->Name(), z));
        if (child->ChildCount() > 0) CheckChildObjects(*child);
    }
}

void CheckZPositionHelper::Register(Engine::TypeBuilder<CheckZPositionHelper> type) {
    type.Field("prefabToCheck", &CheckZPositionHelper::prefabToCheck);
}

static const Engine::TypeRegistration<CheckZPositionHelper> s_type{"Game::Core::CheckZPositionHelper"};

} // namespace Game::Core
