/*
 * Gives the world map screen its own type over BaseUIView, adding only the registration of that
 * base.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The world map screen.
class WorldMapView : public Modules::BaseUI::BaseUIView {
public:
    static void Register(Engine::TypeBuilder<WorldMapView> type) { type.Base<Modules::BaseUI::BaseUIView>(); }
};

} // namespace Game::Meta
