#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {

// The prompt to rate the game: while shown the game is paused as for a note.
class LeaveRatingView : public Modules::BaseUI::FadeScaleUIView {
public:
    void Show() override;
    void Hide() override;

    static void Register(Engine::TypeBuilder<LeaveRatingView> type) { type.Base<Modules::BaseUI::FadeScaleUIView>(); }
};

} // namespace Game::Meta
