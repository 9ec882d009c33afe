#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Craft/UI/CardView.h"

namespace Game::Meta {

// A card whose text turns green when enough is held and red when not.
class CheckCardView : public CardView {
public:
    void SetEnoughState(bool isEnough);

    static void Register(Engine::TypeBuilder<CheckCardView> type);
};

} // namespace Game::Meta
