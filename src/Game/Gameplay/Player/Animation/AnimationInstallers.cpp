/*
 * Registers four installers under their full type names and defines how the animator one works:
 * its animator comes from the "animator" data field and is added to the entity at install.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher_Installer.h"
#include "Game/Gameplay/Player/Animation/AnimatorInstaller.h"
#include "Game/Gameplay/Player/Animation/LimbSolverInstaller.h"
#include "Game/Gameplay/Player/Animation/Rigidbody_Installer.h"

namespace Game::Core::Player {

void AnimatorInstaller::Install(Corvel::Entities::IEntity& entity) {
    // With no animator set, nothing is added to the entity. AnimationBehaviour tests its animator
    // for null before each use.
    if (_animator) Corvel::Objects::VisualAPI::AddAnimator(entity, _animator);
}

void AnimatorInstaller::Register(Engine::TypeBuilder<AnimatorInstaller> type) {
    type.Field("animator", &AnimatorInstaller::_animator);
}

namespace {
// The unnamed namespace keeps these objects local to this source file, so short names cannot clash
// elsewhere.
const Engine::TypeRegistration<AnimatorInstaller> s_animator{"Game::Core::Player::AnimatorInstaller"};
const Engine::TypeRegistration<AnimatorDispatcher_Installer> s_dispatcher{
    "Game::Core::Player::AnimatorDispatcher_Installer"};
const Engine::TypeRegistration<Rigidbody_Installer> s_rigidbody{"Game::Core::Player::Rigidbody_Installer"};
const Engine::TypeRegistration<LimbSolverInstaller> s_limbSolver{"Game::Core::Player::LimbSolverInstaller"};
} // namespace

} // namespace Game::Core::Player
