// Data names of the movement value installers, and of the stat values they hold (stats keep no
// fields of their own: configuration only names them).
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Player/Movement/MovementSurfaceInstaller.h"
#include "Game/Gameplay/Player/Movement/ReactiveFloatStatInstaller.h"
#include "Game/Gameplay/Player/Movement/ReactiveIntStatInstaller.h"
#include "Game/Gameplay/Player/Movement/ReactiveVectorInstaller.h"

namespace Game::Core::Player {
namespace {

const Engine::TypeRegistration<ReactiveFloatStat> s_floatStat{"ReactiveFloatStat"};
const Engine::TypeRegistration<ReactiveIntStat> s_intStat{"ReactiveIntStat"};

const Engine::TypeRegistration<MovementSurfaceInstaller> s_surface{"Game::Core::Player::MovementSurfaceInstaller"};
const Engine::TypeRegistration<ReactiveVectorInstaller> s_vector{"Game::Core::Player::ReactiveVectorInstaller"};
const Engine::TypeRegistration<ReactiveFloatStatInstaller> s_floatStatInstaller{
    "Game::Core::Player::ReactiveFloatStatInstaller"};
const Engine::TypeRegistration<ReactiveIntStatInstaller> s_intStatInstaller{
    "Game::Core::Player::ReactiveIntStatInstaller"};

} // namespace
} // namespace Game::Core::Player
