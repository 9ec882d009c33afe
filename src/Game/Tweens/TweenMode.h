#pragma once

// What a tween does after a run.
enum class TweenMode { Once = 0, Loop = 1, PingPong_Once = 2, PingPong_Loop = 3, Once_BaseToLerp = 4 };
