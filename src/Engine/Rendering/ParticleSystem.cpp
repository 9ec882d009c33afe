/*
 * Simulates particles frame by frame: Play and Stop mostly switch flags, and Update does the work.
 * It ages and moves the live particles, emits what the rate has built up, then ends the effect
 * once emission is off and the list is empty. _playing and _emitting are separate so that a
 * stopped effect can let its last particles live out. Play, Stop and Clear can reach child systems
 * through ForEach, while Emit acts on this one alone.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"

namespace Engine::Rendering {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply)
{
    // Without a game object there is no hierarchy to search, so only this system is handled.
    if (!withChildren || !GameObject()) {
        apply(*this);
        return;
    }
    // Self first, then the systems below, depth first; inactive ones too, as effects are pooled.
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::Emit(int count) { EmitSelf(count); }

void ParticleSystem::PlaySelf()
{
    // A system that is stopping has _playing set but _emitting clear, so it passes this test and
    // restarts its clock, keeping the particles still alive.
    if (_playing && _emitting) return; // already playing: goes on
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emitDebt = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior)
{
    // _playing is left set: Update ends the effect and raises OnStopped once no particle remains,
    // even when they are cleared here.
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::EmitSelf(int count)
{
    // A limit of zero or less means no room. Testing the sign first keeps a negative limit from
    // becoming a huge unsigned one.
    const std::size_t room = _maxParticles > 0 ? static_cast<std::size_t>(_maxParticles) : 0;
    if (count <= 0 || _particles.size() >= room) return;
    Engine::Vector3 origin = Engine::Vector3::Zero(), up = Engine::Vector3::Up(), right = Engine::Vector3::Right(),
                    forward = Engine::Vector3::Forward();
    if (const auto object = GameObject()) {
        const auto& transform = object->Transform();
        origin = transform->Position();
        up = transform->Up();
        right = transform->Right();
        forward = transform->Forward();
    }
    auto next = [this] {
        // xorshift32: cheap, and keeps the game's own random sequence untouched.
        _seed ^= _seed << 13;
        _seed ^= _seed >> 17;
        _seed ^= _seed << 5;
        // Dropping 8 bits leaves 24, which a float holds exactly, and 16777216 is 2 to the 24th,
        // so the result runs from 0 up to but not including 1.
        return static_cast<float>(_seed >> 8) / 16777216.0f;
    };
    const float maxTilt = EMIT_CONE_DEGREES * Engine::Mathf::Deg2Rad;
    for (int i = 0; i < count && _particles.size() < room; ++i) {
        // The square root spreads directions evenly over the cone's width; without it they would
        // crowd around the axis. A draw of 0.25 gives half the maximum tilt, 12.5 degrees.
        const float tilt = maxTilt * std::sqrt(next());
        const float turn = 2.0f * Engine::Mathf::PI * next();
        const Engine::Vector3 direction =
            up * std::cos(tilt) + (right * std::cos(turn) + forward * std::sin(turn)) * std::sin(tilt);
        _particles.push_back({_startLifetime, origin, direction * _startSpeed});
    }
}

void ParticleSystem::Awake()
{
    _particles.reserve(_maxParticles > 0 ? static_cast<std::size_t>(_maxParticles) : 0);
}

void ParticleSystem::OnEnable()
{
    if (_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable()
{
    // With both flags cleared here, Update returns early, so disabling a playing system ends it
    // without raising OnStopped.
    _playing = false;
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Update()
{
    const float dt = Engine::Time::DeltaTime();
    // Age the live particles; the dead ones leave (order does not matter).
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.remaining -= dt;
        particle.position = particle.position + particle.velocity * dt;
        if (particle.remaining <= 0.0f) {
            // The last particle fills the gap and i stays put, because the moved one has not been
            // aged yet this frame.
            _particles[i] = _particles.back();
            _particles.pop_back();
        } else {
            ++i;
        }
    }
    // Ageing comes before this test so that particles from Emit also move and die on a system that
    // is not playing.
    if (!_playing) return;
    if (_emitting) {
        float emitTime = dt;
        _time += dt;
        if (!_loop && _time >= _duration) {
            // Only the part of the frame before the end counts: with duration 5, dt 0.05 and _time
            // reaching 5.02, 0.03 seconds still emit.
            emitTime = std::max(0.0f, dt - (_time - _duration));
            _emitting = false;
        } else if (_loop && _duration > 0.0f && _time >= _duration) {
            // The overshoot carries into the next loop: 5.02 with duration 5 becomes 0.02.
            _time = std::fmod(_time, _duration);
        }
        // Fractions of a particle are carried between frames. At rate 10 and dt 0.05 each frame
        // adds 0.5, so about one particle is due every second frame.
        _emitDebt += emitTime * _rateOverTime;
        const int due = static_cast<int>(std::floor(_emitDebt));
        if (due > 0) {
            // The whole amount due is paid off even if the limit lets fewer out, so a full system
            // does not burst later when room appears.
            _emitDebt -= static_cast<float>(due);
            EmitSelf(due);
        }
    }
    if (!_emitting && _particles.empty()) {
        // Cleared before the signal, so a listener can call Play again and the restart is not
        // undone here.
        _playing = false;
        OnStopped.Invoke(*this);
    }
}

void ParticleSystem::Register(Engine::TypeBuilder<ParticleSystem> type)
{
    type.Field("duration", &ParticleSystem::_duration)
        .Field("loop", &ParticleSystem::_loop)
        .Field("startLifetime", &ParticleSystem::_startLifetime)
        .Field("rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("startSpeed", &ParticleSystem::_startSpeed)
        .Field("startSize", &ParticleSystem::_startSize)
        .Field("startColor", &ParticleSystem::_startColor);
}

static const Engine::TypeRegistration<ParticleSystem> s_particleType{"Engine::Rendering::ParticleSystem"};

} // namespace Engine::Rendering
