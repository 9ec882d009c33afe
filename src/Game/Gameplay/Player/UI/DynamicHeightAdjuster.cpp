#include "Game/Gameplay/Player/UI/DynamicHeightAdjuster.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay::UI {

void DynamicHeightAdjuster::Update()
{
    auto target = TargetElement.lock();
    auto reference = ReferenceElement.lock();
    if (!target || !reference) return;
    const Engine::Vector2 size{target->SizeDelta().x, reference->RectSize().y};
    // Setting the size lays the children out again, so only a real change does it.
    if (size != target->SizeDelta()) target->SetSizeDelta(size);
}

void DynamicHeightAdjuster::Register(Engine::TypeBuilder<DynamicHeightAdjuster> type)
{
    type.Field("TargetElement", &DynamicHeightAdjuster::TargetElement).Field("ReferenceElement", &DynamicHeightAdjuster::ReferenceElement);
}

static const Engine::TypeRegistration<DynamicHeightAdjuster> s_type{"Game::Gameplay::UI::DynamicHeightAdjuster"};

} // namespace Game::Gameplay::UI
