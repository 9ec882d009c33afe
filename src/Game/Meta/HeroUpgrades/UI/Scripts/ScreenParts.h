#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/Wired.h"
#include "Plugins/Corvel/Context/IContext.h"

// What the hero and shop screens do with their optional scene parts: a part that is not wired
// (or is gone) is skipped.
namespace Game::Meta::ScreenParts {

inline void SetText(const std::weak_ptr<Engine::UI::Text>& text, const std::string& value) {
    if (auto alive = Modules::BaseUI::AliveOrNull(text)) alive->SetText(value);
}

// An object, or the object of a component.
template <class T>
void SetObjectActive(const std::weak_ptr<T>& part, bool active) {
    if (auto alive = Modules::BaseUI::AliveOrNull(part)) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            alive->SetActive(active);
        else if (auto object = alive->GameObject())
            object->SetActive(active);
    }
}

// Subscribes to a wired button and remembers it, so StopListening undoes exactly that.
inline void Listen(const std::weak_ptr<Modules::BaseUI::BaseButton>& button, std::weak_ptr<Modules::BaseUI::BaseButton>& listened,
                   const Engine::Action<>& handler) {
    if (auto alive = Modules::BaseUI::AliveOrNull(button)) {
        alive->OnClicked.Subscribe(handler);
        listened = alive;
    }
}

inline void StopListening(std::weak_ptr<Modules::BaseUI::BaseButton>& listened, const Engine::Action<>& handler) {
    if (auto alive = listened.lock()) alive->OnClicked.Unsubscribe(handler);
    listened.reset();
}

// A service of the current scene's game context (null without a context or the service).
template <class T>
std::shared_ptr<T> FromGameContext(bool (*tryGet)(const Corvel::Contexts::IContext&, std::shared_ptr<T>&)) {
    std::shared_ptr<T> value;
    if (auto context = Core::Player::GameContext::Instance()) tryGet(*context, value);
    return value;
}

} // namespace Game::Meta::ScreenParts
