/*
 * Lets a caller that can pass only a number, such as a scene event, choose a prepared animator
 * parameter. Configure or the registered fields supply the animator and the lists beforehand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/ArtTools/BoolWithKey.h"
#include "Game/Gameplay/ArtTools/IntWithKey.h"

// Sets configured animator parameters on request (scene events pass the entry's index).
class Animator_SetState : public Engine::Component {
public:
    void SetInteger(int index);
    void SetBool(int index);
    void SetTrigger(int index);

    void Configure(const std::shared_ptr<Engine::Animation::Animator>& animator, std::vector<IntWithKey> ints,
                   std::vector<BoolWithKey> bools, std::vector<std::string> triggers);

    static void Register(Engine::TypeBuilder<Animator_SetState> type);

private:
    // Held weakly, so this component doesn't keep the animator alive.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    // Each list has its own numbering from 0, so reordering one changes what an index stored in a
    // scene event selects.
    std::vector<IntWithKey> _intWithKeys;
    std::vector<BoolWithKey> _boolWithKeys;
    std::vector<std::string> _triggers;
};
