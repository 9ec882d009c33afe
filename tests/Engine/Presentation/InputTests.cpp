/*
 * Feeds made-up SDL events through the presenter's frames and checks what reaches the game: button
 * clicks, an input action that moves a component, and the control paths of keys. Events are only
 * queued by the helpers; a following presenter Frame call takes them in and runs the game with
 * them. The key path test needs no window and so stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "DisplayTest.h"
#include "GameSourceDir.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Presentation/InputBridge.h"
#include "Engine/Presentation/Window.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace {

// Walks along the player's "Movement" action, a unit a second.
class TestHero : public Component {
public:
    // Must be set before the first frame, since Update uses it without a check.
    std::shared_ptr<Input::InputActionAsset> actions;

protected:
    void Update() override
    {
        const Vector2 move = actions->FindAction("Movement")->ReadValue<Vector2>();
        // Scaling by the frame's time makes the distance depend on seconds, not on frames: a held
        // key moves the hero 0.5 in a frame of 0.5 seconds.
        Transform()->SetPosition(Transform()->Position() + Vector3{move.x, move.y, 0} * Time::DeltaTime());
    }
};

class InputTest : public PresentationTesting::DisplayTest {
protected:
    void Push(SDL_Event event)
    {
        // SDL copies the event into its queue, so the local one may go. It returns 1 when queued,
        // 0 when filtered out and a negative number on error. A failed assertion here leaves only
        // this helper; the calling test runs on.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Key(SDL_Scancode key, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // The event names the presenter's own window, as a real key press there would.
        event.key.windowID = SDL_GetWindowID(presenter->Window().Native());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Only the scancode, the key's physical place, is filled in; the layout's key symbol stays
        // zero.
        event.key.keysym.scancode = key;
        Push(event);
    }
    // A left-button press or release at a point of the window (pixels from its top left).
    void Mouse(bool down, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(presenter->Window().Native());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        // SDL counts y downwards from the top, while UI elements are placed upwards from the
        // bottom.
        event.button.y = y;
        Push(event);
    }
};

// A click is a press and a release over the same button whose canvas groups let pointers through.
TEST_F(InputTest, AMouseClickOverAButtonRaisesItsClick)
{
    struct Case {
        const char* name;
        int downX, downY, upX, upY;
        bool blocksRaycasts;
        int clicks;
    };
    // The button covers x 200..300 and y 100..160 of the window (y from the top).
    const Case cases[] = {
        {"press and release over it", 250, 130, 260, 140, true, 1},
        {"released elsewhere", 250, 130, 500, 300, true, 0},
        {"pressed elsewhere", 500, 300, 250, 130, true, 0},
        {"its group lets pointers through", 250, 130, 250, 130, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = MakeCanvas();
        auto panel = MakeElement("Panel", canvas, {WIDTH / 2.0f, HEIGHT / 2.0f}, {WIDTH, HEIGHT});
        panel->AddComponent<UI::CanvasGroup>()->SetBlocksRaycasts(c.blocksRaycasts);
        // The centre is 130 from the top, so 360 - 130 = 230 from the bottom; a size of 100 x 60
        // round (250, 230) gives the window area named above.
        auto object = MakeElement("Play", panel, {250, HEIGHT - 130.0f}, {100, 60});
        object->AddComponent<UI::Image>();
        auto button = object->AddComponent<UI::Button>();
        int clicks = 0;
        button->OnClick().AddListener([&clicks] { ++clicks; });
        ASSERT_TRUE(presenter->Frame(FIXED_STEP));
        // Press and release go into separate frames, so the button sees the pointer go down in one
        // and come up in a later one.
        Mouse(true, c.downX, c.downY);
        ASSERT_TRUE(presenter->Frame(FIXED_STEP));
        Mouse(false, c.upX, c.upY);
        ASSERT_TRUE(presenter->Frame(FIXED_STEP));
        EXPECT_EQ(clicks, c.clicks);
        // Each case builds its own canvas; one left behind would keep its button under the next
        // case's pointer, with a listener that refers to a counter already out of scope.
        Engine::DestroyImmediate(canvas);
    }
}

// A key bound in the game's input asset moves a hero in the frame after it went down, until it
// comes up.
TEST_F(InputTest, AKeyPressMovesAHeroThroughItsInputAction)
{
    AssetDatabase database(std::make_shared<FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto actions = database.Load<Input::InputActionAsset>("Configs/Input/PlayerInputActions.json");
    ASSERT_TRUE(actions);
    actions->Enable();
    auto hero = GameObject::Create("Hero")->AddComponent<TestHero>();
    hero->actions = actions;
    // With no key down the action reads zero, so the hero stays put even though half a second
    // passes.
    ASSERT_TRUE(presenter->Frame(0.5f));
    EXPECT_EQ(hero->Transform()->Position(), Vector3::Zero());

    // One event is enough for both frames: the key counts as held until its release, so the hero
    // goes 2 x 0.5 = 1 to the right.
    Key(SDL_SCANCODE_D, true);
    ASSERT_TRUE(presenter->Frame(0.5f));
    ASSERT_TRUE(presenter->Frame(0.5f));
    EXPECT_EQ(hero->Transform()->Position(), (Vector3{1, 0, 0}));
    // Both events are taken in by the same frame, before the hero's update: x stays at 1 and only
    // y grows, by 0.5.
    Key(SDL_SCANCODE_D, false);
    Key(SDL_SCANCODE_W, true);
    ASSERT_TRUE(presenter->Frame(0.5f));
    EXPECT_EQ(hero->Transform()->Position(), (Vector3{1, 0.5f, 0}));
    EXPECT_TRUE(Input::InputSystem::Current().IsPressed("<Keyboard>/w"));
}

// The keys the game binds have their control paths; others have none.
TEST(InputKeyPaths, NameTheBoundKeys)
{
    // An empty path stands for a key without a control, as for the keypad's 5.
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_W, "<Keyboard>/w"},         {SDL_SCANCODE_SPACE, "<Keyboard>/space"},
        {SDL_SCANCODE_LCTRL, "<Keyboard>/leftCtrl"}, {SDL_SCANCODE_LSHIFT, "<Keyboard>/leftShift"},
        {SDL_SCANCODE_ESCAPE, "<Keyboard>/escape"}, {SDL_SCANCODE_GRAVE, "<Keyboard>/backquote"},
        {SDL_SCANCODE_1, "<Keyboard>/1"},         {SDL_SCANCODE_0, "<Keyboard>/0"},
        {SDL_SCANCODE_F1, "<Keyboard>/f1"},       {SDL_SCANCODE_KP_5, ""},
    };
    for (const auto& [key, path] : cases) EXPECT_EQ(Engine::Presentation::InputBridge::KeyPath(key), path) << path;
}

} // namespace
