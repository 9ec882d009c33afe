#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace Game::Gameplay::GameDebug {

// Builders of the console canvas's parts, for making or remaking its authored layout in code
// (a tool: the running game loads the canvas from its scene data and calls none of them).
// Positions and sizes are in the canvas's reference pixels (2400 x 1080).
class UIHelper {
public:
    UIHelper() = delete;

    static constexpr float FONT_SIZE = 28.0f;

    // A UI object under the parent with a rect transform and the components, in order.
    template <class... Components>
    static std::shared_ptr<Engine::GameObject> CreateUIObject(const std::string& name, const std::shared_ptr<Engine::Transform>& parent) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        if (parent) object->Transform()->SetParent(parent, false);
        (object->AddComponent<Components>(), ...);
        return object;
    }

    // Spans the given fractions of the parent around the anchor with no offsets: a size of
    // (0.9, 0.9) at (0.5, 0.5) runs from 5 % to 95 % on both axes.
    static void Stretch(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 anchor);
    // An image button of 300 x 80 with a centred white caption "Text" (size 32).
    static std::shared_ptr<Engine::GameObject> CreateButton(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                            const std::string& caption, Engine::Vector2 position);
    // A black vertical scroll view: "Viewport" holding "Content" holding the white "Text" (size 28).
    static std::shared_ptr<Engine::GameObject> CreateScrollView(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                                const std::string& contentText,
                                                                Engine::Vector2 size = Engine::Vector2{2000.0f, 700.0f});
    // "CommandInput", 2000 x 100: the input with its grey "Placeholder" ("Enter command...") and
    // white "Text" labels (size 28).
    static std::shared_ptr<Engine::GameObject> CreateInputField(const std::shared_ptr<Engine::Transform>& parent, Engine::Vector2 position);
    // A tab button 600 wide of the given height, colour (0.2, 0.2, 0.2, 1), with a white caption of size 40.
    static std::shared_ptr<Engine::GameObject> CreateTabButton(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                               const std::string& caption, Engine::Vector2 position, float height);

private:
    static std::shared_ptr<Engine::GameObject> CreateLabel(const std::string& name, const std::shared_ptr<Engine::Transform>& parent,
                                                           const std::string& text, float fontSize, Engine::Color color);
    static std::shared_ptr<Engine::RectTransform> Rect(Engine::GameObject& object);
};

} // namespace Game::Gameplay::GameDebug
