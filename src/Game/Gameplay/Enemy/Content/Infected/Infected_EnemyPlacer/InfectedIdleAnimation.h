#pragma once

// The pose an Infected starts in (the animator's "IdleTypeIndex").
enum class InfectedIdleAnimation : int { Idle = 0, EatingOnTheFloor_0 = 1, KnockInTheDoor_0 = 2, KnockInTheDoor_1 = 3 };
