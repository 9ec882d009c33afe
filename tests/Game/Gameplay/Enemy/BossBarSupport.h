#pragma once

// The battle HUD's boss bar the boss-fight tests read (header only: every test folder is its own
// program).

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/UI/BossProgressBar.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Plugins/Corvel/Context/IContext.h"

namespace EnemyTesting {

// A HUD view in the context whose boss bar has its fill image, text and title, locked as the HUD
// leaves it until a fight starts.
struct BossBar {
    std::shared_ptr<Game::Gameplay::BossProgressBar> bar;
    std::shared_ptr<Engine::UI::Image> fill;
    std::shared_ptr<Engine::UI::Text> text, title;

    static BossBar InHud(Corvel::Contexts::IContext& context) {
        BossBar parts;
        auto hud = Engine::GameObject::Create("Hud")->AddComponent<Game::Gameplay::HudView>();
        auto barObject = Engine::GameObject::Create("BossBar");
        barObject->Transform()->SetParent(hud->Transform());
        parts.bar = barObject->AddComponent<Game::Gameplay::BossProgressBar>();
        parts.fill = barObject->AddComponent<Engine::UI::Image>();
        parts.bar->SetProgressImage(parts.fill);
        parts.text = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
        parts.bar->SetProgressTextElement(parts.text);
        parts.title = Engine::GameObject::Create("Title")->AddComponent<Engine::UI::Text>();
        parts.bar->SetTitle(parts.title);
        parts.bar->Lock();
        Game::Gameplay::HudView::Parts hudParts;
        hudParts.bossHpProgressBar = parts.bar;
        hud->SetParts(hudParts);
        Corvel::Contexts::GameContextAPI::AddHudView(context, hud);
        return parts;
    }
};

} // namespace EnemyTesting
