/*
 * Carries effects and the camera over between heroes. The applier subscribes to the squad's switch
 * event in Init; at each switch it pops the effects off the previous hero's entity and adds the
 * same objects to the next one. PointCamera is a separate step that the applier does not call.
 */
#include "Game/Gameplay/Player/Squad/HeroSwitchEffectsApplier.h"
#include "Game/Gameplay/Player/Squad/HeroUseCases.h"

#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"

namespace Game::Gameplay {

void HeroUseCases::PointCamera(const Corvel::Entities::IEntity& hero)
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    if (auto camera = Corvel::Contexts::GameContextAPI::GetPlayerCamera(*context))
        camera->Construct(Corvel::Objects::WeaponAPI::GetGunAimTransform(hero));
}

std::vector<std::shared_ptr<IEffectBehaviour>> HeroUseCases::PopEffects(Corvel::Entities::IEntity& entity)
{
    std::vector<std::shared_ptr<IEffectBehaviour>> effects;
    // Removing a behaviour changes the list being walked, so the scan starts again after each
    // removal. Effects come out in list order.
    for (;;) {
        std::shared_ptr<IEffectBehaviour> effect;
        for (const auto& behaviour : entity.Behaviours()) {
            effect = std::dynamic_pointer_cast<IEffectBehaviour>(behaviour);
            if (effect) break;
        }
        if (!effect) return effects;
        // This reference keeps the effect alive once the entity lets go of it.
        effects.push_back(effect);
        entity.DelBehaviour(effect);
    }
}

HeroSwitchEffectsApplier::~HeroSwitchEffectsApplier()
{
    // The squad may be gone first, hence the weak reference.
    if (auto squad = _squad.lock())
        squad->OnActiveHeroChanged.Unsubscribe(Squad::SwitchedHero::Bind<&HeroSwitchEffectsApplier::OnActiveHeroChanged>(this));
}

void HeroSwitchEffectsApplier::Init(Corvel::Contexts::IContext& context)
{
    auto squad = Corvel::Contexts::GameContextAPI::GetSquad(context);
    _squad = squad;
    if (squad)
        squad->OnActiveHeroChanged.Subscribe(Squad::SwitchedHero::Bind<&HeroSwitchEffectsApplier::OnActiveHeroChanged>(this));
}

void HeroSwitchEffectsApplier::OnActiveHeroChanged(int, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next)
{
    // Checked before popping, so without a next hero the effects stay where they are.
    if (!previous || !previous->Hero || !next || !next->Hero) return;
    for (const auto& effect : HeroUseCases::PopEffects(*previous->Hero)) next->Hero->AddBehaviour(effect);
}

} // namespace Game::Gameplay
