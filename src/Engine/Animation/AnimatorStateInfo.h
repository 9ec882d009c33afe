#pragma once

namespace Engine::Animation {

// What an animator's layer is playing: the state by its name hash and its full-path hash
// ("Base Layer.<name>"), the time in clip lengths (1.5 = one and a half plays), the clip's length
// in seconds and the state's speed.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(int hash) const noexcept { return hash == shortNameHash || hash == fullPathHash; }
};

} // namespace Engine::Animation
