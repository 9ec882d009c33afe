#pragma once

namespace Game::Enemy {

// What an enemy that found a target sends to the others.
struct EnemyNotifyData {};

} // namespace Game::Enemy
