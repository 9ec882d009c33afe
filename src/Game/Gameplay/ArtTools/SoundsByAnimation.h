#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/ArtTools/SoundsCollection.h"

// Sounds that animations ask for by index: a random clip of the entry plays at its origin.
class SoundsByAnimation : public Engine::Component {
public:
    // Plays a random clip of entry `index` at the entry's origin with its volume, when the
    // listener is within the entry's distance. A bad index is a data error, logged.
    void SetAudio(int index);

    static void Register(Engine::TypeBuilder<SoundsByAnimation> type) {
        type.Field("audioClips", &SoundsByAnimation::_audioClips);
    }

private:
    std::vector<SoundsCollection> _audioClips;
};
