#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Gameplay::UI {

// Every frame the target's size delta takes the reference's height and keeps its own width.
class DynamicHeightAdjuster : public Engine::Component {
public:
    std::weak_ptr<Engine::RectTransform> TargetElement;
    std::weak_ptr<Engine::RectTransform> ReferenceElement;

    static void Register(Engine::TypeBuilder<DynamicHeightAdjuster> type);

protected:
    void Update() override;
};

} // namespace Game::Gameplay::UI
