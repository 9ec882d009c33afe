/*
 * Shows and hides the rating prompt and ties ReadingPause to it: Begin follows the base Show, End
 * follows the base Hide.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/LeaveRating/LeaveRatingView.h"
#include "Game/Meta/Notes/ReadingPause.h"

namespace Game::Meta {

static const Engine::TypeRegistration<LeaveRatingView> s_type{"Game::Meta::LeaveRatingView"};

void LeaveRatingView::Show() {
    FadeScaleUIView::Show();
    ReadingPause::Begin();
}

void LeaveRatingView::Hide() {
    FadeScaleUIView::Hide();
    ReadingPause::End();
}

} // namespace Game::Meta
