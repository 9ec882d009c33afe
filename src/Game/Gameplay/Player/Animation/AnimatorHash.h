/*
 * Gives code that drives animators one shared set of integer parameter keys, so a setter such as
 * SetBool gets a ready number instead of text. Each key is worked out from the text beside it
 * while compiling, so play does no hashing and no start-up order matters. The text alone ties a
 * key to a controller's parameter: renaming a constant changes nothing at run time, while editing
 * its text points every user at another parameter. The table has no state and belongs to no
 * particular animator, so one key serves each controller that declares the name.
 */
#pragma once

#include "Engine/Animation/Animator.h"

namespace Game::Core {

// The animator parameters that code sets, by their name hashes (computed at compile time). The
// controllers must declare them with the kinds the code uses: triggers "Jump", "Kick", "Shoot",
// "Roll", "Crush", "StartAggressive", "Attack", "PushedBack", "MeleeAttack", "RangeAttack",
// "JumpAttack", "Death"; floats "MoveSpeed", "ReloadingSpeed"; integers "StunningVariantIndex",
// "AttackIndex", "MeleeAttackIndex", "RunIndex", "IdleTypeIndex"; the other Is... flags and the
// death variants are bools. "Reload", "Ability", "IsAttacking", "ScreamHighIndex",
// "ScreamLowIndex", "Death_Head" and "DeathIndex" are not set by code.
class AnimatorHash final {
public:
    // Deleted because the class is only a scope for constants; no object of it is ever needed.
    AnimatorHash() = delete;

    // A constexpr static member is implicitly inline, so many sources can include this header
    // without a separate definition of the key.
    static constexpr int s_IsGrounded = Engine::Animation::Animator::StringToHash("IsGrounded");
    // A trigger, and a different parameter from the bools s_IsJumping, s_IsJumpBackward and
    // s_IsMoveJumping below; setting one leaves the others as they were.
    static constexpr int s_Jump = Engine::Animation::Animator::StringToHash("Jump");
    static constexpr int s_Kick = Engine::Animation::Animator::StringToHash("Kick");
    static constexpr int s_IsFalling = Engine::Animation::Animator::StringToHash("IsFalling");
    static constexpr int s_MoveSpeed = Engine::Animation::Animator::StringToHash("MoveSpeed");
    // GunAnimatorBehaviour writes this on the gun's animator from the hero's running flag, so
    // there it follows running.
    static constexpr int s_IsMoving = Engine::Animation::Animator::StringToHash("IsMoving");
    static constexpr int s_IsStunning = Engine::Animation::Animator::StringToHash("IsStunning");
    // An integer next to the bool s_IsStunning, so the two keys go to different setters.
    static constexpr int s_StunningVariantIndex = Engine::Animation::Animator::StringToHash("StunningVariantIndex");
    static constexpr int s_IsAiming = Engine::Animation::Animator::StringToHash("IsAiming");
    static constexpr int s_Reload = Engine::Animation::Animator::StringToHash("Reload");
    // A lasting bool, separate from the trigger s_Death and from the death variants near the end.
    static constexpr int s_IsDead = Engine::Animation::Animator::StringToHash("IsDead");
    static constexpr int s_IsReloading = Engine::Animation::Animator::StringToHash("IsReloading");
    static constexpr int s_ReloadingSpeed = Engine::Animation::Animator::StringToHash("ReloadingSpeed");
    static constexpr int s_Forend = Engine::Animation::Animator::StringToHash("Forend");
    static constexpr int s_Shoot = Engine::Animation::Animator::StringToHash("Shoot");
    static constexpr int s_Ability = Engine::Animation::Animator::StringToHash("Ability");
    static constexpr int s_IsUseAbility = Engine::Animation::Animator::StringToHash("IsUseAbility");
    // The trigger of the pair; s_IsRolling below is a bool and keeps its value until code writes
    // it again.
    static constexpr int s_Roll = Engine::Animation::Animator::StringToHash("Roll");
    static constexpr int s_IsRolling = Engine::Animation::Animator::StringToHash("IsRolling");
    static constexpr int s_IsJumpBackward = Engine::Animation::Animator::StringToHash("IsJumpBackward");
    static constexpr int s_IsJumping = Engine::Animation::Animator::StringToHash("IsJumping");
    static constexpr int s_IsGrip = Engine::Animation::Animator::StringToHash("IsGrip");
    static constexpr int s_Crush = Engine::Animation::Animator::StringToHash("Crush");
    static constexpr int s_StartAggressive = Engine::Animation::Animator::StringToHash("StartAggressive");
    // An integer, although its name differs from the trigger s_Attack below only by the suffix.
    static constexpr int s_AttackIndex = Engine::Animation::Animator::StringToHash("AttackIndex");
    static constexpr int s_Attack = Engine::Animation::Animator::StringToHash("Attack");
    static constexpr int s_IsAttacking = Engine::Animation::Animator::StringToHash("IsAttacking");
    static constexpr int s_PushedBack = Engine::Animation::Animator::StringToHash("PushedBack");
    static constexpr int s_MeleeAttack = Engine::Animation::Animator::StringToHash("MeleeAttack");
    // Separate from s_AttackIndex: writing one index does not change the other.
    static constexpr int s_MeleeAttackIndex = Engine::Animation::Animator::StringToHash("MeleeAttackIndex");
    static constexpr int s_RangeAttack = Engine::Animation::Animator::StringToHash("RangeAttack");
    static constexpr int s_JumpAttack = Engine::Animation::Animator::StringToHash("JumpAttack");
    static constexpr int s_IsMoveJumping = Engine::Animation::Animator::StringToHash("IsMoveJumping");
    static constexpr int s_IsScreaming = Engine::Animation::Animator::StringToHash("IsScreaming");
    static constexpr int s_IsScreamHigh = Engine::Animation::Animator::StringToHash("IsScreamHigh");
    static constexpr int s_ScreamHighIndex = Engine::Animation::Animator::StringToHash("ScreamHighIndex");
    static constexpr int s_ScreamLowIndex = Engine::Animation::Animator::StringToHash("ScreamLowIndex");
    static constexpr int s_RunIndex = Engine::Animation::Animator::StringToHash("RunIndex");
    static constexpr int s_IsLegsInjured = Engine::Animation::Animator::StringToHash("IsLegsInjured");
    static constexpr int s_IdleTypeIndex = Engine::Animation::Animator::StringToHash("IdleTypeIndex");
    static constexpr int s_Death = Engine::Animation::Animator::StringToHash("Death");
    // From here to s_DeathHead the constant drops the underscore that its text has: s_DeathCommon
    // hashes "Death_Common". Hashing "DeathCommon" instead would look up another name.
    static constexpr int s_DeathCommon = Engine::Animation::Animator::StringToHash("Death_Common");
    static constexpr int s_DeathRun = Engine::Animation::Animator::StringToHash("Death_Run");
    static constexpr int s_DeathLegs = Engine::Animation::Animator::StringToHash("Death_Legs");
    static constexpr int s_DeathChest = Engine::Animation::Animator::StringToHash("Death_Chest");
    static constexpr int s_DeathHead = Engine::Animation::Animator::StringToHash("Death_Head");
    // Has no underscore in its text, unlike the five variants above.
    static constexpr int s_DeathIndex = Engine::Animation::Animator::StringToHash("DeathIndex");
};

} // namespace Game::Core
