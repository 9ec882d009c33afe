#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep.h"
#include "Game/Meta/Tutorials/TutorialState.h"

namespace Game::Meta {

// The base of a camp tutorial step's script: runs OnStart when its step starts and OnStop then
// OnComplete when it finishes. Every notify acts only while its step is the current one, so a
// late or repeated notification changes nothing.
class TutorialStepController : public Engine::Component {
public:
    CampTutorialStep Step() const noexcept { return _step; }
    void SetStep(CampTutorialStep step) noexcept { _step = step; }
    const std::shared_ptr<TutorialState>& State() const noexcept { return _tutorialState; }

    // Sets the shared state; an enabled component moves its listening to it, so the hand-over
    // works whichever of install and enable comes first.
    void Construct(const std::shared_ptr<TutorialState>& state);

    void NotifyAboutComplete();
    void NotifyAboutMoveNext();
    void NotifyAboutCompleteAndMoveNext();
    bool IsStepFinished() const;

    static void Register(Engine::TypeBuilder<TutorialStepController> type);

protected:
    // A call of this component's member M that does nothing once the component is gone, for
    // frame, second and tween delays.
    template <auto M>
    Engine::Action<> Later() {
        using Self = typename MemberOf<decltype(M)>::Type;
        std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(shared_from_this());
        return Engine::Action<>([weak] {
            if (const auto self = weak.lock(); Engine::IsAlive(self)) (self.get()->*M)();
        });
    }

    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnComplete() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    struct MemberOf;
    template <class C>
    struct MemberOf<void (C::*)()> {
        using Type = C;
    };

    void CheckForStart(int index);
    void CheckForFinish(int index);
    bool IsCurrent() const;
    void Listen();
    void StopListening();

    CampTutorialStep _step = CampTutorialStep::StartDialog;
    std::shared_ptr<TutorialState> _tutorialState;
    // The state listened to, so a replaced state is still left.
    std::weak_ptr<TutorialState> _listened;
};

} // namespace Game::Meta
