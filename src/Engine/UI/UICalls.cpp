/*
 * Finds a registered method by name and runs it on a target or on one of its components, and
 * registers the event types that carry such calls. The entry's own function tests the target's
 * type, so the lookup here compares names only.
 */
#include "Engine/UI/UICalls.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

bool UICalls::Invoke(Engine::Object& target, std::string_view name, std::string_view argument) {
    // Several types may register the same name. An entry that does not fit returns false and the
    // search goes on, in order of registration.
    for (const Entry& entry : Entries()) {
        if (entry.name != name) continue;
        if (entry.call(target, argument)) return true;
        // A listener that names a scene object calls the first of its components that has the method.
        if (auto* object = dynamic_cast<Engine::GameObject*>(&target))
            for (const auto& component : object->Components())
                if (entry.call(*component, argument)) return true;
    }
    return false;
}

std::vector<UICalls::Entry>& UICalls::Entries() {
    // Built on first use, so that an Add run during another file's static initialisation finds the
    // list ready.
    static std::vector<Entry> s_entries;
    return s_entries;
}

static const Engine::TypeRegistration<PersistentCall> s_persistentCall{"Engine::UI::PersistentCall"};
// Each argument list makes a distinct type, so each is registered under its own name.
static const Engine::TypeRegistration<UIEvent<>> s_event{"Engine::UI::UIEvent<>"};
static const Engine::TypeRegistration<UIEvent<float>> s_floatEvent{"Engine::UI::UIEvent<float>"};
static const Engine::TypeRegistration<UIEvent<bool>> s_boolEvent{"Engine::UI::UIEvent<bool>"};
static const Engine::TypeRegistration<UIEvent<int>> s_intEvent{"Engine::UI::UIEvent<int>"};
static const Engine::TypeRegistration<UIEvent<std::string>> s_stringEvent{"Engine::UI::UIEvent<std::string>"};
static const Engine::TypeRegistration<UIEvent<Engine::Vector2>> s_vectorEvent{"Engine::UI::UIEvent<Engine::Vector2>"};

} // namespace Engine::UI
