#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystemStopBehavior.h"

namespace Engine::Rendering {

// A particle effect, simulated as counts headless: while playing and emitting it emits
// RateOverTime particles per second of game time (for Duration seconds unless it loops); each
// particle lives StartLifetime seconds. A played system that has stopped emitting and has no live
// particle left stops and raises OnStopped. Play and Stop reach the systems below it too unless
// told otherwise. Storage is reserved for MaxParticles at awake: updates allocate nothing.
// Particles are simulated in world space: each leaves the object's position at StartSpeed, in a
// cone of EMIT_CONE_DEGREES around the object's up axis, and is drawn StartSize wide in
// StartColor, fading out over its life.
class ParticleSystem : public Engine::Component {
public:
    struct Particle {
        float remaining; // seconds of life left
        Engine::Vector3 position;
        Engine::Vector3 velocity;
    };

    static constexpr float EMIT_CONE_DEGREES = 25.0f;

    Engine::Signal<ParticleSystem&> OnStopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Emits particles at once (up to MaxParticles), playing or not.
    void Emit(int count);
    void Clear(bool withChildren = true);

    bool IsPlaying() const noexcept { return _playing; }
    bool IsEmitting() const noexcept { return _playing && _emitting; }
    bool IsStopped() const noexcept { return !_playing && _particles.empty(); }
    int ParticleCount() const noexcept { return static_cast<int>(_particles.size()); }
    // Seconds since the last Play (within the current loop).
    float Time() const noexcept { return _time; }

    float Duration() const noexcept { return _duration; }
    void SetDuration(float seconds) noexcept { _duration = seconds; }
    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop) noexcept { _loop = loop; }
    float StartLifetime() const noexcept { return _startLifetime; }
    void SetStartLifetime(float seconds) noexcept { _startLifetime = seconds; }
    float RateOverTime() const noexcept { return _rateOverTime; }
    void SetRateOverTime(float perSecond) noexcept { _rateOverTime = perSecond; }
    int MaxParticles() const noexcept { return _maxParticles; }
    float StartSpeed() const noexcept { return _startSpeed; }
    void SetStartSpeed(float speed) noexcept { _startSpeed = speed; }
    float StartSize() const noexcept { return _startSize; }
    void SetStartSize(float size) noexcept { _startSize = size; }
    Engine::Color StartColor() const noexcept { return _startColor; }
    void SetStartColor(Engine::Color color) noexcept { _startColor = color; }
    // The live particles, in no particular order.
    const std::vector<Particle>& Particles() const noexcept { return _particles; }
    bool PlayOnAwake() const noexcept { return _playOnAwake; }

    static void Register(Engine::TypeBuilder<ParticleSystem> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void EmitSelf(int count);

    float _duration = 5.0f;
    bool _loop = true;
    float _startLifetime = 5.0f;
    float _rateOverTime = 10.0f;
    int _maxParticles = 1000;
    bool _playOnAwake = true;
    float _startSpeed = 1.0f;
    float _startSize = 0.25f;
    Engine::Color _startColor = Engine::Color::White();

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    std::vector<Particle> _particles;
    std::uint32_t _seed = 0x9E3779B9u; // the system's own directions, apart from the game's random
};

} // namespace Engine::Rendering
