#pragma once

#include <memory>

#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {

// A skippable cutscene: when its object becomes active it offers the skip window; a skip jumps its
// timeline to the end and raises the skip event one frame later, once the end state is applied.
class CutsceneSkipController : public Engine::Component {
public:
    void SkipCutscene();

    Engine::UI::UIEvent<>& CutsceneStartEvent() noexcept { return _cutsceneStartEvent; }
    Engine::UI::UIEvent<>& CutsceneSkipEvent() noexcept { return _cutsceneSkipEvent; }
    void SetDirector(const std::shared_ptr<Engine::Animation::PlayableDirector>& director) { _director = director; }

    static void Register(Engine::TypeBuilder<CutsceneSkipController> type);

protected:
    void OnEnable() override;

private:
    Engine::Routine SkipEventNextFrame();

    std::weak_ptr<Engine::Animation::PlayableDirector> _director;
    Engine::UI::UIEvent<> _cutsceneStartEvent;
    Engine::UI::UIEvent<> _cutsceneSkipEvent;
};

} // namespace Game::Meta
