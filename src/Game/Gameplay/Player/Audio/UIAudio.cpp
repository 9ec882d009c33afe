/*
 * Implements the small audio pieces for buttons, actions and context start, all of which end in
 * one of two helpers that call the audio manager. A button component subscribes and unsubscribes
 * with its enabled state, the observer subscribes a whole button tree once, and the actions play
 * when invoked. Clips come from data fields or setters.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Gameplay/Player/Audio/AudioButtonComponent.h"
#include "Game/Gameplay/Player/Audio/ButtonAudioObserver.h"
#include "Game/Gameplay/Player/Audio/PlayMusicAction.h"
#include "Game/Gameplay/Player/Audio/PlayMusicSystem.h"
#include "Game/Gameplay/Player/Audio/PlaySoundAction.h"
#include "Game/Gameplay/Player/Audio/PlaySoundAction_Asset.h"

namespace Game::Gameplay {

namespace {

// Looks the manager up on each call, so callers may exist before it does; without a manager the
// sound is skipped.
void PlaySound(const std::shared_ptr<Engine::Audio::AudioClip>& clip)
{
    if (auto audio = Core::AudioManager::Instance()) audio->PlaySound(clip, 1.0f);
}

// Music goes through the manager's own music call, apart from the one-shot sounds above.
void PlayMusic(const std::shared_ptr<Engine::Audio::AudioClip>& clip)
{
    if (auto audio = Core::AudioManager::Instance()) audio->PlayMusic(clip);
}

} // namespace

void AudioButtonComponent::OnEnable()
{
    auto button = _button.lock();
    // With no live button nothing is recorded, so the next OnDisable has nothing to undo.
    if (!button) return;
    button->OnUserClicked.Subscribe(Engine::Action<>::Bind<&AudioButtonComponent::PlayClick>(this));
    _listened = button;
}

void AudioButtonComponent::OnDisable()
{
    // Unsubscribes from the recorded button, not from `_button`, which may have been replaced
    // since OnEnable.
    if (auto button = _listened.lock()) button->OnUserClicked.Unsubscribe(Engine::Action<>::Bind<&AudioButtonComponent::PlayClick>(this));
    // Cleared so that another OnDisable without an OnEnable between does nothing.
    _listened.reset();
}

void AudioButtonComponent::PlayClick() { PlaySound(_audioClip); }

void AudioButtonComponent::Register(Engine::TypeBuilder<AudioButtonComponent> type)
{
    type.Field("audioClip", &AudioButtonComponent::_audioClip).Field("button", &AudioButtonComponent::_button);
}

void ButtonAudioObserver::Init(Corvel::Contexts::IContext&)
{
    auto container = _container.lock();
    // Leaves every button silent when the container is gone or unset.
    if (!container || !container->GameObject()) return;
    // The handler holds the list, not this observer, since it is never removed.
    const Engine::Action<> playClick = [list = _audioList] {
        // Draws a clip at each click, so one button can sound different from click to click. The
        // captured list is the one set at Init; a later SetAudioList does not reach these
        // handlers.
        if (list) PlaySound(list->GetRandom());
    };
    // Walks the buttons present now; one added under the container later gets no sound from here.
    for (const auto& button : container->GameObject()->GetComponentsInChildren<Modules::BaseUI::SimpleButton>(true))
        button->OnUserClicked.Subscribe(playClick);
}

void ButtonAudioObserver::Register(Engine::TypeBuilder<ButtonAudioObserver> type)
{
    type.Field("audioList", &ButtonAudioObserver::_audioList).Field("container", &ButtonAudioObserver::_container);
}

void PlayMusicAction::Invoke() { PlayMusic(_musicClip); }

void PlayMusicAction::Register(Engine::TypeBuilder<PlayMusicAction> type) { type.Field("musicClip", &PlayMusicAction::_musicClip); }

// The context is not used, so the clip is all this system depends on.
void PlayMusicSystem::Init(Corvel::Contexts::IContext&) { PlayMusic(_musicClip); }

void PlayMusicSystem::Register(Engine::TypeBuilder<PlayMusicSystem> type) { type.Field("musicClip", &PlayMusicSystem::_musicClip); }

void PlaySoundAction::Invoke() { PlaySound(_audioClip); }

void PlaySoundAction::Register(Engine::TypeBuilder<PlaySoundAction> type) { type.Field("audioClip", &PlaySoundAction::_audioClip); }

PlaySoundAction_Asset::Callback PlaySoundAction_Asset::Create(Corvel::Entities::IEntity&) const
{
    // The callback shares ownership of the clip instead of pointing at the asset, so it still
    // works after the asset is gone. Changing the asset's clip affects only callbacks created
    // afterwards.
    return [clip = _clip] { PlaySound(clip); };
}

void PlaySoundAction_Asset::Register(Engine::TypeBuilder<PlaySoundAction_Asset> type) { type.Field("clip", &PlaySoundAction_Asset::_clip); }

// These objects register the types under the names that data uses; each name must stay in step
// with existing data.
static const Engine::TypeRegistration<AudioButtonComponent> s_audioButton{"Game::Gameplay::AudioButtonComponent"};
static const Engine::TypeRegistration<ButtonAudioObserver> s_buttonObserver{"Game::Gameplay::ButtonAudioObserver"};
static const Engine::TypeRegistration<PlayMusicAction> s_musicAction{"Game::Gameplay::PlayMusicAction"};
static const Engine::TypeRegistration<PlayMusicSystem> s_musicSystem{"Game::Gameplay::PlayMusicSystem"};
static const Engine::TypeRegistration<PlaySoundAction> s_soundAction{"Game::Gameplay::PlaySoundAction"};
static const Engine::TypeRegistration<PlaySoundAction_Asset> s_soundAsset{"Game::Gameplay::PlaySoundAction_Asset"};

} // namespace Game::Gameplay
