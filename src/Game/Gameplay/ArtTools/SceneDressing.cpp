/*
 * Drives the small dressing effects of a scene: fog that clears near the camera, black walls held
 * at the near plane, blinking lamps and flares, randomized sprites and animations, and animator or
 * sound requests by index. The components share almost nothing; each keeps weak references, locks
 * them at the moment of use and skips what has expired. Start makes one-time choices, such as the
 * camera to follow or a random colour, and the per-frame methods work from them. Entries requested
 * by index pass through CheckIndex first. The statics at the end register the types together with
 * the structs held in their lists.
 */
#include <cmath>
#include <string>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/ArtTools/AnimationTimeRandomizer.h"
#include "Game/Gameplay/ArtTools/Animator_SetState.h"
#include "Game/Gameplay/ArtTools/BackgroundToCamera.h"
#include "Game/Gameplay/ArtTools/BlackWall.h"
#include "Game/Gameplay/ArtTools/FogAlpha.h"
#include "Game/Gameplay/ArtTools/FogColors.h"
#include "Game/Gameplay/ArtTools/LampBlinkPattern.h"
#include "Game/Gameplay/ArtTools/LensFlareRandomBlink.h"
#include "Game/Gameplay/ArtTools/SoundsByAnimation.h"
#include "Game/Gameplay/ArtTools/SpriteColorRandomizer.h"
#include "Game/Gameplay/ArtTools/SpriteOrderInLayerOffset.h"
#include "Game/Gameplay/ArtTools/SpriteTextureRandomizer.h"
#include "Game/Gameplay/ArtTools/t_AimIK.h"

namespace {

// Scene data picks entries by index; a bad one is a configuration error, logged, never a crash.
bool CheckIndex(int index, std::size_t count, const char* what, const Engine::Object* context)
{
    // The sign is tested before the cast, because -1 turned into std::size_t would become a huge
    // number. With 3 entries the indices 0 to 2 pass, while 3 logs "index 3 is out of range (3
    // entries)".
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    Engine::Log::Error(std::string(what) + " index " + std::to_string(index) + " is out of range (" +
                           std::to_string(count) + " entries)",
                       context);
    return false;
}

// Gives null when there is no main camera. Callers store the result weakly in Start, so their
// Update then finds nothing to lock and does nothing; a main camera chosen later is not picked up.
std::shared_ptr<Engine::Transform> MainCameraTransform()
{
    auto camera = Engine::Rendering::Camera::Main();
    return camera ? camera->Transform() : nullptr;
}

} // namespace

// Animator_SetState

void Animator_SetState::Configure(const std::shared_ptr<Engine::Animation::Animator>& animator,
                                  std::vector<IntWithKey> ints, std::vector<BoolWithKey> bools,
                                  std::vector<std::string> triggers)
{
    // All lists are replaced together, so indices used by callers refer to the new entries from
    // here on. The vectors are taken by value and moved, which spares a second copy.
    _animator = animator;
    _intWithKeys = std::move(ints);
    _boolWithKeys = std::move(bools);
    _triggers = std::move(triggers);
}

// The argument selects an entry and is not the value written: the entry supplies both parameter
// name and value. Without a live animator the call ends before the index check, so nothing is
// logged.
void Animator_SetState::SetInteger(int index)
{
    auto animator = _animator.lock();
    if (!animator || !CheckIndex(index, _intWithKeys.size(), "Int parameter", this)) return;
    const IntWithKey& entry = _intWithKeys[static_cast<std::size_t>(index)];
    animator->SetInteger(entry.key, entry.value);
}

void Animator_SetState::SetBool(int index)
{
    auto animator = _animator.lock();
    if (!animator || !CheckIndex(index, _boolWithKeys.size(), "Bool parameter", this)) return;
    const BoolWithKey& entry = _boolWithKeys[static_cast<std::size_t>(index)];
    animator->SetBool(entry.key, entry.value);
}

void Animator_SetState::SetTrigger(int index)
{
    auto animator = _animator.lock();
    if (!animator || !CheckIndex(index, _triggers.size(), "Trigger", this)) return;
    animator->SetTrigger(_triggers[static_cast<std::size_t>(index)]);
}

void Animator_SetState::Register(Engine::TypeBuilder<Animator_SetState> type)
{
    type.Field("animator", &Animator_SetState::_animator)
        .Field("intWithKeys", &Animator_SetState::_intWithKeys)
        .Field("boolWithKeys", &Animator_SetState::_boolWithKeys)
        .Field("triggers", &Animator_SetState::_triggers);
}

// BackgroundToCamera

void BackgroundToCamera::Start() { _cameraTransform = MainCameraTransform(); }

void BackgroundToCamera::Update()
{
    if (auto camera = _cameraTransform.lock()) Transform()->SetPosition(camera->Position());
}

// BlackWall

void BlackWall::LateUpdate()
{
    auto camera = _camera.lock();
    if (!camera) return;
    // The plane just beyond the camera's near clip distance, on the world z axis. A camera at z
    // -10 with a near clip of 0.3 gives -9.67.
    const float front = camera->Transform()->Position().z + camera->NearClipPlane() + 0.03f;
    // One flag per wall keeps a missing wall from being logged every frame. A change in the number
    // of walls clears the flags, so missing ones are reported once more.
    if (_reported.size() != _blackWalls.size()) _reported.assign(_blackWalls.size(), false);
    for (std::size_t i = 0; i < _blackWalls.size(); ++i) {
        const BlackWallPosition& entry = _blackWalls[i];
        auto wall = entry.blackWall.lock();
        if (!Engine::IsAlive(wall)) {
            if (!_reported[i]) Engine::Log::Error("The black wall is not setted!", this);
            _reported[i] = true;
            continue;
        }
        // A wall shows only while frontPositionZ <= front <= startPositionZ. With a range of -12
        // to 5, a front of -9.67 shows it and a front of 6 hides it.
        if (entry.startPositionZ < front || front < entry.frontPositionZ) {
            if (wall->ActiveSelf()) wall->SetActive(false);
            continue;
        }
        if (!wall->ActiveSelf()) wall->SetActive(true);
        // Only z follows the camera; x and y stay as the scene placed them.
        _blackWallPosition = wall->Transform()->Position();
        _blackWallPosition.z = front;
        wall->Transform()->SetPosition(_blackWallPosition);
    }
}

void BlackWall::Register(Engine::TypeBuilder<BlackWall> type)
{
    type.Field("camera", &BlackWall::_camera).Field("blackWalls", &BlackWall::_blackWalls);
}

// FogAlpha

void FogAlpha::Start()
{
    // With _customCamera set, an empty custom transform does not fall back to the main camera;
    // Update then leaves the fog alone.
    _cameraTransform = _customCamera ? _customCameraTransform.lock() : MainCameraTransform();
    if (auto fog = _fog_Sprite.lock()) {
        _baseColor = fog->Color();
        // The clear colour keeps the sprite's own red, green and blue, so the blend in Update
        // changes alpha alone and the fog does not shift in hue while it fades.
        _clearColor = _baseColor;
        _clearColor.a = 0.0f;
    }
}

void FogAlpha::Update()
{
    auto camera = _cameraTransform.lock();
    auto offset = _fogTransformOffset.lock();
    auto fog = _fog_Sprite.lock();
    if (!camera || !offset || !fog) return;
    // Signed distance, not absolute: it is positive while the camera is above the offset point
    // (_checkY) or at a smaller z than it. Once the camera has passed the point the value is
    // negative and the fog stays fully clear.
    const float d = _checkY ? camera->Position().y - offset->Position().y : offset->Position().z - camera->Position().z;
    if (d < _startAlphaDensity) {
        // With _startAlphaDensity 2, a distance of 1.5 gives 1 - 0.75 = 0.25, leaving three
        // quarters of the base alpha; at 0 or below the clamp holds the blend at fully clear.
        fog->SetColor(Engine::Color::Lerp(_baseColor, _clearColor, Engine::Mathf::Clamp01(1.0f - d / _startAlphaDensity)));
        return;
    }
    // Outside the fade distance the base colour is restored, but written only if the squared
    // difference is noticeable, so a resting sprite is not set every frame. A colour given to it
    // by other code is replaced here too.
    const Engine::Color diff = fog->Color() - _baseColor;
    if (diff.r * diff.r + diff.g * diff.g + diff.b * diff.b + diff.a * diff.a >= 9.9999994e-11f) fog->SetColor(_baseColor);
}

void FogAlpha::Register(Engine::TypeBuilder<FogAlpha> type)
{
    // The base and clear colours and the camera in use are not registered, since Start derives
    // them.
    type.Field("customCameraTransform", &FogAlpha::_customCameraTransform)
        .Field("customCamera", &FogAlpha::_customCamera)
        .Field("fogTransformOffset", &FogAlpha::_fogTransformOffset)
        .Field("fog_Sprite", &FogAlpha::_fog_Sprite)
        .Field("startAlphaDensity", &FogAlpha::_startAlphaDensity)
        .Field("checkY", &FogAlpha::_checkY);
}

// FogColors

void FogColor::ChangeColor()
{
    // With an expired sprite the earlier recorded colour and alpha are kept.
    if (auto sprite = fogSprite.lock()) {
        fogColor = sprite->Color();
        alpha = fogColor.a;
    }
}

// Here fogColor is the source and alpha follows it; in ChangeAlpha it is the other way round.
// After editing alpha, call ChangeAlpha: calling this one instead would overwrite the edit with
// fogColor.a.
void FogColor::ChangeSpriteColor()
{
    if (auto sprite = fogSprite.lock()) sprite->SetColor(fogColor);
    alpha = fogColor.a;
}

void FogColor::ChangeAlpha()
{
    fogColor.a = alpha;
    if (auto sprite = fogSprite.lock()) sprite->SetColor(fogColor);
}

void FogColors::SetAllSprites()
{
    // The list is rebuilt from nothing, so edits to earlier entries are lost and references
    // obtained through Fogs() no longer hold.
    _fogs.clear();
    for (const auto& child : Transform()->Children()) {
        auto sprite = child->GetComponent<Engine::Rendering::SpriteRenderer>();
        if (!sprite) continue;
        FogColor fog;
        // Must be set before ChangeColor, which reads the colour through it.
        fog.fogSprite = sprite;
        fog.ChangeColor();
        _fogs.push_back(fog);
    }
}

// LampBlinkPattern

void LampBlinkPattern::Update()
{
    // Each pattern entry is the length of one phase, and the state flips when it ends. With {0.5,
    // 0.1} and _activate true, lamps are on for 0.5 s, off for 0.1 s, and so on. An odd number of
    // entries makes a given length alternate between on and off from pass to pass.
    const float dt = Engine::Time::DeltaTime();
    if (_hasTimeLimit) {
        // The limit counts even with an empty pattern, and ends by switching off this component's
        // own object, not the lamps in the list.
        _limitTime += dt;
        if (_limitTime >= _timeLimit) {
            GameObject()->SetActive(false);
            return;
        }
    }
    if (_blinkPattern.empty()) return;
    _time += dt;
    // Brings the index back into range before it is used, for instance after the pattern has
    // become shorter.
    if (_currentPatternIndex < 0 || static_cast<std::size_t>(_currentPatternIndex) >= _blinkPattern.size())
        _currentPatternIndex = 0;
    if (_time < _blinkPattern[static_cast<std::size_t>(_currentPatternIndex)]) return;
    // Lamps are written only at a flip, so until the first phase ends they keep their scene state;
    // _activate has to match that state for the first flip to show.
    _activate = !_activate;
    for (const auto& held : _lamps)
        if (auto lamp = held.lock(); Engine::IsAlive(lamp)) lamp->SetActive(_activate);
    _currentPatternIndex = (_currentPatternIndex + 1) % static_cast<int>(_blinkPattern.size());
    // Time beyond the phase length is dropped, so one update flips the lamps at most once.
    _time = 0.0f;
}

void LampBlinkPattern::Register(Engine::TypeBuilder<LampBlinkPattern> type)
{
    type.Field("hasTimeLimit", &LampBlinkPattern::_hasTimeLimit)
        .Field("timeLimit", &LampBlinkPattern::_timeLimit)
        .Field("blinkPattern", &LampBlinkPattern::_blinkPattern)
        .Field("lamps", &LampBlinkPattern::_lamps)
        .Field("activate", &LampBlinkPattern::_activate);
}

// LensFlareRandomBlink

void LensFlareRandomBlink::Update()
{
    _currentTime += Engine::Time::DeltaTime();
    if (_currentTime >= _targetTime) Blink();
}

void LensFlareRandomBlink::Blink()
{
    // One draw sets the wait until the next change and another the intensity shared by all flares.
    // A draw of 0.8 with a multiplier of 0.5 gives that flare 0.4. Start calls this directly, so
    // the flares have a random value before the first wait.
    _targetTime = Engine::Random::Range(_changeTime.x, _changeTime.y);
    const float intensity = Engine::Random::Range(_lensFlareIntencity.x, _lensFlareIntencity.y);
    for (const LensFlareIntencity& entry : _lensFlares)
        if (auto flare = entry.LensFlare.lock()) flare->SetIntensity(intensity * entry.IntensityMultiplier);
    _currentTime = 0.0f;
}

void LensFlareRandomBlink::Register(Engine::TypeBuilder<LensFlareRandomBlink> type)
{
    type.Field("lensFlares", &LensFlareRandomBlink::_lensFlares)
        .Field("lensFlareIntencity", &LensFlareRandomBlink::_lensFlareIntencity)
        .Field("changeTime", &LensFlareRandomBlink::_changeTime);
}

// AnimationTimeRandomizer

void AnimationTimeRandomizer::Start() { StartRoutine(Randomize()); }

Engine::Routine AnimationTimeRandomizer::Randomize()
{
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The animator is locked only after both waits, as it may disappear in between. The state
    // layer 0 is in by then is played again from a random time, so copies of one object do not
    // move in step.
    if (auto animator = _animator.lock())
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, Engine::Random::Range(0.0f, 4.0f));
}

// Sprite randomizers and order bands

void SpriteColorRandomizer::Start()
{
    if (_colors.empty()) return;
    // Drawn once before the loop, so all renderers share the colour. The index relies on the
    // integer Range excluding its upper bound: 3 colours give 0, 1 or 2.
    const Engine::Color color = _colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_colors.size())))];
    for (const auto& held : _renderers)
        if (auto renderer = held.lock()) renderer->SetColor(color);
}

void SpriteTextureRandomizer::Start()
{
    if (_textures.empty()) return;
    const RandomTexture& pick = _textures[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_textures.size())))];
    // A sprite without listed colours leaves each renderer's present tint alone; the white below
    // is then just a filler that is not applied.
    const bool tinted = !pick.colors.empty();
    const Engine::Color color =
        tinted ? pick.colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pick.colors.size())))]
               : Engine::Color::White();
    for (const auto& held : _renderers) {
        auto renderer = held.lock();
        if (!renderer) continue;
        renderer->SetSprite(pick.texture);
        if (tinted) renderer->SetColor(color);
    }
}

void SpriteOrderInLayerOffset::Start()
{
    // Raised before use, so a counter now at 3 moves a sprite of order 5 to 5 + 3 * 40 = 125.
    // Sprites of one set keep their order among themselves, and base orders spanning fewer than 40
    // values stay within one band.
    ++s_offsetIndex;
    for (const auto& held : _sprites)
        if (auto sprite = held.lock()) sprite->SetSortingOrder(sprite->SortingOrder() + s_offsetIndex * 40);
}

// SoundsByAnimation

void SoundsByAnimation::SetAudio(int index)
{
    if (!CheckIndex(index, _audioClips.size(), "Sound collection", this)) return;
    const SoundsCollection& entry = _audioClips[static_cast<std::size_t>(index)];
    // An empty collection is silently skipped, unlike a bad index, and must not reach the random
    // pick below.
    if (entry.audioClips.empty()) return;
    const auto& clip = entry.audioClips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(entry.audioClips.size())))];
    auto origin = entry.soundOrigin.lock();
    // Without a live origin the sound comes from this object.
    const Engine::Vector3 at = origin ? origin->Position() : Transform()->Position();
    Engine::Audio::AudioSystem& audio = Engine::Audio::AudioSystem::Current();
    // Sounds too far from the listener are not started at all; a distance equal to maxDistance
    // still plays.
    if (Engine::Vector3::Distance(audio.ListenerPosition(), at) > entry.maxDistance) return;
    audio.PlayClipAtPoint(clip, at, entry.volume);
}

// t_AimIK

void t_AimIK::Update()
{
    auto target = _rotationTarget.lock();
    if (!target) return;
    // Set first, because the head's angle below is read back from this transform.
    Transform()->SetLocalRotation(target->LocalRotation());
    if (auto head = _headTarget.lock())
        head->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, Transform()->LocalRotation().z * 57.29578f - 180.0f));
}

// Constructing these statics registers each type under the given name during static
// initialization, with no call from elsewhere in this code. Structs used as list elements, such as
// IntWithKey, have their own entry beside the component that holds them.
static const Engine::TypeRegistration<IntWithKey> s_intWithKey{"IntWithKey"};
static const Engine::TypeRegistration<BoolWithKey> s_boolWithKey{"BoolWithKey"};
static const Engine::TypeRegistration<Animator_SetState> s_setState{"Animator_SetState"};
static const Engine::TypeRegistration<BackgroundToCamera> s_background{"BackgroundToCamera"};
static const Engine::TypeRegistration<BlackWallPosition> s_blackWallPosition{"BlackWallPosition"};
static const Engine::TypeRegistration<BlackWall> s_blackWall{"BlackWall"};
static const Engine::TypeRegistration<FogAlpha> s_fogAlpha{"FogAlpha"};
static const Engine::TypeRegistration<FogColor> s_fogColor{"FogColor"};
static const Engine::TypeRegistration<FogColors> s_fogColors{"FogColors"};
static const Engine::TypeRegistration<LampBlinkPattern> s_lampBlink{"LampBlinkPattern"};
static const Engine::TypeRegistration<LensFlareIntencity> s_flareEntry{"LensFlareIntencity"};
static const Engine::TypeRegistration<LensFlareRandomBlink> s_flareBlink{"LensFlareRandomBlink"};
static const Engine::TypeRegistration<AnimationTimeRandomizer> s_animationTime{"AnimationTimeRandomizer"};
static const Engine::TypeRegistration<SpriteColorRandomizer> s_spriteColor{"SpriteColorRandomizer"};
static const Engine::TypeRegistration<RandomTexture> s_randomTexture{"RandomTexture"};
static const Engine::TypeRegistration<SpriteTextureRandomizer> s_spriteTexture{"SpriteTextureRandomizer"};
static const Engine::TypeRegistration<SpriteOrderInLayerOffset> s_spriteOrder{"SpriteOrderInLayerOffset"};
static const Engine::TypeRegistration<SoundsCollection> s_soundsCollection{"SoundsCollection"};
static const Engine::TypeRegistration<SoundsByAnimation> s_sounds{"SoundsByAnimation"};
static const Engine::TypeRegistration<t_AimIK> s_aimIk{"t_AimIK"};
