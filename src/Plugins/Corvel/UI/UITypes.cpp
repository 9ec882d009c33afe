/*
 * Registers the view types under fixed names and supplies the debug text for value keys. The
 * registrations are constants at namespace scope that nothing refers to by name: constructing them
 * during static initialisation is their whole effect.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/UI/ButtonInstaller.h"
#include "Plugins/Corvel/UI/ComponentInstaller.h"
#include "Plugins/Corvel/UI/DebugUtils.h"
#include "Plugins/Corvel/UI/ImageInstaller.h"
#include "Plugins/Corvel/UI/SceneObjectInstaller.h"
#include "Plugins/Corvel/UI/SceneViewInstaller.h"
#include "Plugins/Corvel/UI/TextInstaller.h"
#include "Plugins/Corvel/UI/View.h"
#include "Plugins/Corvel/UI/ViewUpdater.h"

namespace Corvel::UI {

DebugUtils::Formatter DebugUtils::ValueNameFormatter;

// Falls back to the decimal number both when no formatter is set and when the formatter has no
// name for this id, so an unnamed 7 becomes "7".
std::string DebugUtils::ConvertToName(int id) {
    if (ValueNameFormatter)
        if (auto name = ValueNameFormatter(id)) return *name;
    return std::to_string(id);
}

namespace {

// The string is written out separately from the C++ type, so renaming a class does not change its
// registered name.
const Engine::TypeRegistration<IViewInstaller> s_installer{"Corvel::UI::IViewInstaller"};
const Engine::TypeRegistration<IViewBehaviour> s_behaviour{"Corvel::UI::IViewBehaviour"};
const Engine::TypeRegistration<View> s_view{"Corvel::UI::View"};
const Engine::TypeRegistration<ViewUpdater> s_updater{"Corvel::UI::ViewUpdater"};
const Engine::TypeRegistration<SceneViewInstallerBase> s_sceneInstallerBase{"Corvel::UI::SceneViewInstallerBase"};
const Engine::TypeRegistration<SceneViewInstaller> s_sceneInstaller{"Corvel::UI::SceneViewInstaller"};
const Engine::TypeRegistration<ButtonInstaller> s_button{"Corvel::UI::ButtonInstaller"};
const Engine::TypeRegistration<ComponentInstaller> s_component{"Corvel::UI::ComponentInstaller"};
const Engine::TypeRegistration<SceneObjectInstaller> s_object{"Corvel::UI::SceneObjectInstaller"};
const Engine::TypeRegistration<ImageInstaller> s_image{"Corvel::UI::ImageInstaller"};
const Engine::TypeRegistration<TextInstaller> s_text{"Corvel::UI::TextInstaller"};

} // namespace

} // namespace Corvel::UI
