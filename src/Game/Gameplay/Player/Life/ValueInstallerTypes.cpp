/*
 * Makes the events, the reactive variable and the value installers of this folder known to the
 * type registry by name. There is nothing to call: each static object registers its type as it is
 * constructed, during static initialisation.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Player/Life/EventExplosionInfo_Installer.h"
#include "Game/Gameplay/Player/Life/EventFloat_Installer.h"
#include "Game/Gameplay/Player/Life/EventInt_Installer.h"
#include "Game/Gameplay/Player/Life/EventVector_Installer.h"
#include "Game/Gameplay/Player/Life/SceneObject_Installer.h"
#include "Game/Gameplay/Player/Life/SceneEntity_Installer.h"
#include "Game/Gameplay/Player/Life/Transform_Installer.h"
#include "Game/Gameplay/Player/Life/TriggerSensorInstaller.h"
#include "Game/Gameplay/Player/Life/ShootBodyActionInstaller.h"
#include "Game/Gameplay/Player/Life/Event_ShootInfoInstaller.h"
#include "Game/Gameplay/Player/Life/ShootInfoInstaller.h"
#include "Game/Gameplay/Player/Life/TrailRenderer_EntityInstaller.h"

namespace Game::Gameplay {

namespace {
// The string spells the full type name, template argument included, even where the code can use
// the short form: Event<ExplosionInfo> is registered with "Game::Gameplay::ExplosionInfo" inside
// the brackets. The compiler does not compare the string with the type, so renaming a type means
// changing both by hand.
const Engine::TypeRegistration<Corvel::Elements::Event<ExplosionInfo>> s_explosionEvent{"Corvel::Elements::Event<Game::Gameplay::ExplosionInfo>"};
const Engine::TypeRegistration<Corvel::Elements::Event<Engine::Vector3>> s_vectorEvent{"Corvel::Elements::Event<Engine::Vector3>"};
const Engine::TypeRegistration<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>> s_shootEvent{"Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::ShootInfo>>"};
// The shot record is registered in two holders: the event above passes a shot to listeners, while
// this variable keeps a current one that can be read later.
const Engine::TypeRegistration<Corvel::Elements::ReactiveVariable<std::shared_ptr<ShootInfo>>> s_shootVariable{
    "Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::ShootInfo>>"};
// The numbers in these variable names only keep them distinct and carry no order that other code
// relies on. A further installer needs its header included above and its own line here.
const Engine::TypeRegistration<EventExplosionInfo_Installer> s_installer0{"Game::Gameplay::EventExplosionInfo_Installer"};
const Engine::TypeRegistration<EventFloat_Installer> s_installer1{"Game::Gameplay::EventFloat_Installer"};
const Engine::TypeRegistration<EventInt_Installer> s_installer2{"Game::Gameplay::EventInt_Installer"};
const Engine::TypeRegistration<EventVector_Installer> s_installer3{"Game::Gameplay::EventVector_Installer"};
const Engine::TypeRegistration<SceneObject_Installer> s_installer4{"Game::Gameplay::SceneObject_Installer"};
const Engine::TypeRegistration<SceneEntity_Installer> s_installer5{"Game::Gameplay::SceneEntity_Installer"};
const Engine::TypeRegistration<Transform_Installer> s_installer6{"Game::Gameplay::Transform_Installer"};
const Engine::TypeRegistration<TriggerSensorInstaller> s_installer7{"Game::Gameplay::TriggerSensorInstaller"};
const Engine::TypeRegistration<ShootBodyActionInstaller> s_installer8{"Game::Gameplay::ShootBodyActionInstaller"};
const Engine::TypeRegistration<Event_ShootInfoInstaller> s_installer9{"Game::Gameplay::Event_ShootInfoInstaller"};
const Engine::TypeRegistration<ShootInfoInstaller> s_installer10{"Game::Gameplay::ShootInfoInstaller"};
const Engine::TypeRegistration<TrailRenderer_EntityInstaller> s_installer11{"Game::Gameplay::TrailRenderer_EntityInstaller"};
} // namespace

} // namespace Game::Gameplay
