/*
 * Holds the bodies of three helper components for working on a level: hiding the UI, listing
 * colliders and rebuilding navigation, and copying box shapes onto transforms. Their actions are
 * registered as UI calls, so a button can run them by name. References to scene objects are weak
 * and are resolved through AliveOrNull at each use, so an object that has gone is passed over.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/UICalls.h"
#include "Game/Tools/ColliderScalesToTransform.h"
#include "Game/Tools/HideAllUIForScreenshots.h"
#include "Game/Tools/NavMeshDebugTool.h"
#include "Modules/BaseUI/Wired.h"

namespace {

// Replaces the whole colour, not just its alpha, so showing the UI again depends on the recorded
// colours.
constexpr Engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace

void HideAllUIForScreenshots::Record() {
    for (const auto& image : Engine::FindObjectsOfType<Engine::UI::Image>()) _images.push_back({image, image->Color()});
    // Labels are split by their rich text flag, but Hide treats both lists alike.
    for (const auto& text : Engine::FindObjectsOfType<Engine::UI::Text>()) {
        if (text->RichText())
            _richTexts.push_back({text, text->Color()});
        else
            _texts.push_back({text, text->Color()});
    }
}

void HideAllUIForScreenshots::Hide() {
    if (_images.empty()) Record();
    // Hide is a toggle: while hidden, it puts the recorded colours back and returns before the
    // hiding pass below.
    if (_isHide) {
        for (const auto& entry : _images)
            if (auto image = Modules::BaseUI::AliveOrNull(entry.Image)) image->SetColor(entry.Color);
        for (const auto& entry : _texts)
            if (auto text = Modules::BaseUI::AliveOrNull(entry.Text)) text->SetColor(entry.Color);
        for (const auto& entry : _richTexts)
            if (auto text = Modules::BaseUI::AliveOrNull(entry.Text)) text->SetColor(entry.Color);
        _isHide = false;
        return;
    }
    for (const auto& entry : _images)
        if (auto image = Modules::BaseUI::AliveOrNull(entry.Image)) image->SetColor(CLEAR);
    for (const auto& entry : _texts)
        if (auto text = Modules::BaseUI::AliveOrNull(entry.Text)) text->SetColor(CLEAR);
    for (const auto& entry : _richTexts)
        if (auto text = Modules::BaseUI::AliveOrNull(entry.Text)) text->SetColor(CLEAR);
    _isHide = true;
}

void NavMeshDebugTool::FindAllNonConvexMeshColliders() {
    // Starting from an empty list keeps a repeated search from listing a collider twice.
    _colliders.clear();
    for (const auto& collider : Engine::FindObjectsOfType<Engine::Physics::MeshCollider>())
        if (!collider->Convex()) _colliders.push_back(collider);
}

void NavMeshDebugTool::BuildNavMesh() {
    if (auto surface = Modules::BaseUI::AliveOrNull(_navMesh)) surface->BuildNavMesh();
}

void NavMeshDebugTool::Register(Engine::TypeBuilder<NavMeshDebugTool> type) {
    type.Field("navMesh", &NavMeshDebugTool::_navMesh).Field("colliders", &NavMeshDebugTool::_colliders);
}

void ColliderScalesToTransform::Convert() {
    // Stops at the end of the shorter list: with 3 colliders and 2 transforms, two pairs are
    // converted.
    for (std::size_t i = 0; i < _colliders.size() && i < _transforms.size(); ++i) {
        auto collider = Modules::BaseUI::AliveOrNull(_colliders[i]);
        auto target = Modules::BaseUI::AliveOrNull(_transforms[i]);
        // A gap skips this pair alone; later pairs keep their index.
        if (!collider || !target) continue;
        const auto& source = collider->Transform();
        target->SetPosition(source->Position() + collider->Center());
        target->SetRotation(source->Rotation());
        // Multiplied per axis: a local scale of (2, 1, 1) and a size of (1, 3, 1) give (2, 3, 1).
        target->SetLocalScale(Engine::Vector3::Scale(source->LocalScale(), collider->Size()));
    }
}

void ColliderScalesToTransform::Register(Engine::TypeBuilder<ColliderScalesToTransform> type) {
    type.Field("colliders", &ColliderScalesToTransform::_colliders).Field("transforms", &ColliderScalesToTransform::_transforms);
}

namespace {
const Engine::TypeRegistration<HideAllUIForScreenshots> s_hide{"HideAllUIForScreenshots"};
const Engine::TypeRegistration<NavMeshDebugTool> s_navMesh{"NavMeshDebugTool"};
const Engine::TypeRegistration<ColliderScalesToTransform> s_colliders{"ColliderScalesToTransform"};
// The comma expression runs the four registrations during static initialisation and ends in true,
// which gives the constant its value.
const bool s_calls = (Engine::UI::UICalls::Add<&HideAllUIForScreenshots::Hide>("Hide"),
                      Engine::UI::UICalls::Add<&NavMeshDebugTool::FindAllNonConvexMeshColliders>("FindAllNonConvexMeshColliders"),
                      Engine::UI::UICalls::Add<&NavMeshDebugTool::BuildNavMesh>("BuildNavMesh"),
                      Engine::UI::UICalls::Add<&ColliderScalesToTransform::Convert>("Convert"), true);
} // namespace
