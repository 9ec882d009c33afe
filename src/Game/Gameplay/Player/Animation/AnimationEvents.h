/*
 * Holds the event names as compile-time constants, so that senders and subscribers can share one
 * spelling. AnimatorDispatcher looks names up as whole strings, which means a constant has to
 * equal the text in the clip character by character, case included.
 */
#pragma once

#include <string_view>

namespace Game::Core {

// The names that animation clips send as events (the dispatcher routes them).
class AnimationEvents final {
public:
    // The class is only a scope for constants, and no object of it can be made.
    AnimationEvents() = delete;

    // Views of string literals, which live for the whole program, so they can be stored or passed
    // on freely. This name does not also match "kickStarted" or "kickFinished", as there is no
    // prefix matching.
    static constexpr std::string_view KICK = "kick";
    static constexpr std::string_view KICK_STARTED = "kickStarted";
    static constexpr std::string_view KICK_FINISHED = "kickFinished";
    static constexpr std::string_view TARGET_FOUND = "targetFound";
    static constexpr std::string_view ATTACK = "attack";
    // A separate name from "attack" and "meleeAttackSound"; a handler for one is not called for
    // the others.
    static constexpr std::string_view MELEE_ATTACK = "meleeAttack";
    static constexpr std::string_view MELEE_ATTACK_SOUND = "meleeAttackSound";
    static constexpr std::string_view RANGE_ATTACK = "rangeAttack";
    static constexpr std::string_view RANGE_ATTACK_SOUND = "rangeAttackSound";
    static constexpr std::string_view JUMP = "jump";
    static constexpr std::string_view CREATE_PROJECTILE = "createProjectile";
    static constexpr std::string_view EXPLOSION = "explosion";
    static constexpr std::string_view STEP = "step";
    static constexpr std::string_view START_ATTACK = "startAttack";
    // Spelled with an underscore, unlike most names here. Changing it to match the others would
    // cut it off from clips that send this text.
    static constexpr std::string_view PREPARE_END = "prepare_end";
    static constexpr std::string_view PATRON_LOAD = "patron_load";
    static constexpr std::string_view EJECT_SHELL = "ejectShell";
    static constexpr std::string_view THROW_GRENADE = "throwGrenade";
    static constexpr std::string_view MANTIS_JUMP_ATTACK = "mantisJumpAttack";
    static constexpr std::string_view SCREAM = "scream";
    static constexpr std::string_view MULTIPLE_RANGE_ATTACK = "multipleRangeAttack";
    static constexpr std::string_view AMMO_CLIP_REMOVE = "ammoClip_remove";
    static constexpr std::string_view AMMO_CLIP_INSERT = "ammoClip_insert";
    static constexpr std::string_view STOP_RELOADING = "stopReloading";
    static constexpr std::string_view DEATH_THROW_GUN = "deathThrowGun";
};

} // namespace Game::Core
