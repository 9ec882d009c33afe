#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support/EngineTest.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/GridLayoutGroup.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::UI::GridLayoutGroup;

namespace {

class GridLayoutGroupTest : public EngineTesting::EngineTest {
protected:
    static std::shared_ptr<RectTransform> Rect(const std::shared_ptr<GameObject>& object) {
        return std::dynamic_pointer_cast<RectTransform>(object->Transform());
    }
    static std::shared_ptr<GameObject> Make(const std::string& name, const std::shared_ptr<GameObject>& parent) {
        auto object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent) object->Transform()->SetParent(parent->Transform());
        return object;
    }
    // The top-left corner of a child in its parent's rectangle, as the grid placed it.
    static Vector2 Corner(const std::shared_ptr<GameObject>& child) { return Rect(child)->AnchoredPosition(); }
};

} // namespace

// A 330 x 400 container with 100 x 80 cells, 10 apart, 5 in from its left and top: three columns fit.
// Inactive children take no cell; children added or shown later are placed by the next frame.
TEST_F(GridLayoutGroupTest, PlacesActiveChildrenInRowsFromTheTopLeftAndFollowsChanges) {
    auto container = Make("Container", nullptr);
    Rect(container)->SetSizeDelta({330, 400});
    auto grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5});
    std::vector<std::shared_ptr<GameObject>> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(Make("Card" + std::to_string(i), container));
    cards[1]->SetActive(false);
    Engine::Runtime::Step(0.016f);

    EXPECT_EQ(grid->Columns(), 3);
    const std::vector<std::pair<int, Vector2>> placed = {{0, {5, -5}}, {2, {115, -5}}, {3, {225, -5}}, {4, {5, -95}}};
    for (const auto& [card, corner] : placed) {
        SCOPED_TRACE(card);
        EXPECT_EQ(Corner(cards[card]).x, corner.x);
        EXPECT_EQ(Corner(cards[card]).y, corner.y);
        EXPECT_EQ(Rect(cards[card])->SizeDelta().x, 100.0f);
        EXPECT_EQ(Rect(cards[card])->SizeDelta().y, 80.0f);
        EXPECT_EQ(Rect(cards[card])->Pivot().y, 1.0f);
        EXPECT_EQ(Rect(cards[card])->AnchorMin().y, 1.0f);
    }
    // Its world place follows: the container's top-left corner plus the offset.
    const auto corners = Rect(cards[4])->GetWorldCorners();
    const auto box = Rect(container)->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].x, box[1].x + 5);
    EXPECT_FLOAT_EQ(corners[1].y, box[1].y - 95);

    cards[1]->SetActive(true);
    auto added = Make("Card5", container);
    Engine::Runtime::Step(0.016f);
    EXPECT_EQ(Corner(cards[1]).x, 115.0f);
    EXPECT_EQ(Corner(cards[2]).x, 225.0f);
    EXPECT_EQ(Corner(cards[3]).y, -95.0f);
    EXPECT_EQ(Corner(added).x, 225.0f);
    EXPECT_EQ(Corner(added).y, -95.0f);

    // A fixed column count wins over the width; a width narrower than a cell still gives one.
    grid->SetConstraintCount(2);
    EXPECT_EQ(grid->Columns(), 2);
    grid->SetConstraintCount(0);
    Rect(container)->SetSizeDelta({60, 400});
    EXPECT_EQ(grid->Columns(), 1);
}
