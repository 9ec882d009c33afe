/*
 * Covers what happens when a hero dies, first on a bare entity and then on the list of portraits
 * shown after a lost fight. The first test initialises the two death behaviours by hand and moves
 * time forward in frames to separate the immediate death event from the delayed one. The second
 * loads a squad, changes hit points directly and reads the resulting portraits through their child
 * objects. Its fixture supplies a portrait template and helpers that find those children by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Death/PlayerDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/DeathBehaviour.h"
#include "Game/Meta/PostCombat/PostCombatHeroesView.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SquadFixture.h"

using Corvel::Objects::LifeAPI;
using Game::Gameplay::HeroesId;

namespace {

using HeroDeathTest = EngineTesting::EngineTest;

} // namespace

TEST_F(HeroDeathTest, TheDeathEventIsRaisedOnceAtDeathAndTheDelayedDeathAfterItsDelay)
{
    auto heroEntity = std::make_shared<Corvel::Entities::Entity>();
    Corvel::Entities::Entity& hero = *heroEntity;
    // A bare entity has none of the life values, so the test adds them itself before it
    // initialises the behaviours on the entity.
    LifeAPI::AddHitPoints(hero, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
    LifeAPI::AddIsDead(hero, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    LifeAPI::AddDeathAction(hero, std::make_shared<Corvel::Elements::Event<>>());
    LifeAPI::AddDeathEvent(hero, std::make_shared<Corvel::Elements::Event<>>());
    LifeAPI::AddReviveAction(hero, std::make_shared<Corvel::Elements::Event<>>());
    int deathEvents = 0, delayed = 0;
    LifeAPI::GetDeathEvent(hero)->Subscribe([&deathEvents] { ++deathEvents; });

    auto camera = Engine::GameObject::Create("DeathCamera");
    // The camera starts switched off, so finding it active later shows that the death turned it
    // on.
    camera->SetActive(false);
    Game::Gameplay::DeathBehaviour death;
    Game::Gameplay::PlayerDeathBehaviour playerDeath;
    EXPECT_FLOAT_EQ(playerDeath.DeathEventDelay(), 1.5f);
    playerDeath.SetDeathCamera(camera);
    playerDeath.OnDelayedDeath.Subscribe([&delayed] { ++delayed; });
    // The behaviours are initialised directly and not added to the entity, so the test also has to
    // dispose them itself at the end.
    death.Init(hero);
    playerDeath.Init(hero);

    // Setting hit points to zero is the only trigger here. The death event and the camera respond
    // within this call, before a single frame has passed.
    LifeAPI::GetHitPoints(hero)->SetValue(0.0f);
    EXPECT_EQ(deathEvents, 1);
    EXPECT_TRUE(camera->ActiveSelf());
    // A frame lasts 0.02 s, so the delay of 1.5 s ends around frame 75. Checking at frames 70 and
    // 80 leaves a margin of five frames on both sides against rounding in the summed time.
    Steps(70); // 1.4 s
    EXPECT_EQ(delayed, 0);
    Steps(10); // 1.6 s
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(deathEvents, 1); // the death behaviour's raise stays the only one
    Steps(100);
    EXPECT_EQ(delayed, 1);

    LifeAPI::GetReviveAction(hero)->Invoke();
    EXPECT_FALSE(camera->ActiveSelf());

    // A disposed behaviour neither shows the camera nor raises anything later.
    playerDeath.Dispose(hero);
    // The other death behaviour is still initialised at this point, so the silence comes from
    // disposing the player's behaviour alone. The 100 frames make 2 s, longer than the 1.5 s
    // delay, so a leftover timer would show up.
    LifeAPI::GetDeathAction(hero)->Invoke();
    Steps(100);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_EQ(delayed, 1);
    death.Dispose(hero);
}

namespace {

// Adds to the squad fixture what is needed to inspect a portrait: a template to build it from and
// lookups by child name, since the checks concern the slider and images inside the view.
class LoseHeroesTest : public SquadTesting::SquadTest {
protected:
    // A portrait template: the view with its bar (filled by "Fill"), icon and shine.
    static std::shared_ptr<Engine::ObjectTemplate> HeroViewTemplate() {
        auto result = std::make_shared<Engine::ObjectTemplate>();
        // The root component refers to parts further down by "$ref", and each must match an "$id"
        // in the same template. The names "Bar", "Fill", "Icon" and "Shine" are also used by the
        // lookups below, so they can't be changed on one side only.
        result->SetRoot(Engine::Json::parse(R"({"name": "HeroView",
            "components": [{"$type": "Game::Meta::PostCombatHeroView", "progressBar": {"$ref": "bar"},
                            "icon": {"$ref": "icon"}, "shine": {"$ref": "shine"}}],
            "children": [
              {"name": "Bar", "components": [{"$type": "Engine::UI::Slider", "$id": "slider"},
                  {"$type": "Modules::BaseUI::ProgressBar", "$id": "bar", "slider": {"$ref": "slider"}, "progressImage": {"$ref": "fill"}}],
               "children": [{"name": "Fill", "components": [{"$type": "Engine::UI::Image", "$id": "fill"}]}]},
              {"name": "Icon", "components": [{"$type": "Engine::UI::Image", "$id": "icon"}]},
              {"name": "Shine", "components": [{"$type": "Engine::UI::Image", "$id": "shine"}]}]})"));
        return result;
    }
    // Searches depth first and returns the first match, or null if there is none. The root's own
    // name isn't tested. "Fill", for example, is found as a child of "Bar" before "Icon" is looked
    // at. Progress and Image dereference the result unchecked.
    static std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
        for (const auto& child : root->Transform()->Children()) {
            if (child->Name() == name) return child;
            if (auto found = Find(child, name)) return found;
        }
        return nullptr;
    }
    static float Progress(const std::shared_ptr<Game::Meta::PostCombatHeroView>& view) {
        return Find(view->GameObject(), "Bar")->GetComponent<Engine::UI::Slider>()->Value();
    }
    static std::shared_ptr<Engine::UI::Image> Image(const std::shared_ptr<Game::Meta::PostCombatHeroView>& view, const std::string& name) {
        return Find(view->GameObject(), name)->GetComponent<Engine::UI::Image>();
    }
};

} // namespace

TEST_F(LoseHeroesTest, ShowHeroesListsTheContextSquadsSlotsInOrderWithTheirHitPointsAgainAfterEachCall)
{
    // The avatars get names built from the hero id, so that the icon checks can tell which hero a
    // portrait belongs to.
    for (const char* id : {HeroesId::Roman, HeroesId::Lisa})
        configs->HeroConfigs()[id]->Avatars.Squared = std::make_shared<Engine::Sprite>(std::string(id) + " avatar");
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    ASSERT_TRUE(Game::Gameplay::Squad::IsEmptyHero(Slot(2)));
    // Lisa is left with 25 of 100 hit points and Roman with none, which gives ratios of 0.25 and
    // 0. Roman keeps slot 0 in spite of this, so his portrait still comes first.
    LifeAPI::GetHitPoints(*Slot(1)->Hero)->SetValue(25.0f);
    LifeAPI::GetHitPoints(*Slot(0)->Hero)->SetValue(0.0f);

    auto container = Engine::GameObject::Create("Portraits");
    auto heroesView = Engine::GameObject::Create("HeroesView")->AddComponent<Game::Meta::PostCombatHeroesView>();
    heroesView->Wire(container->Transform(), HeroViewTemplate());
    heroesView->ShowHeroes();

    const auto& views = heroesView->HeroViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(Image(views[0], "Icon")->Sprite()->Name(), "Roman_UpgradesList avatar");
    EXPECT_FLOAT_EQ(Progress(views[0]), 0.0f);
    EXPECT_EQ(Image(views[0], "Fill")->Color(), Game::Meta::PostCombatHeroesView::DEAD_COLOR);
    EXPECT_EQ(Image(views[0], "Shine")->Color(), Game::Meta::PostCombatHeroesView::DEAD_COLOR);
    EXPECT_EQ(Image(views[1], "Icon")->Sprite()->Name(), "Lisa_UpgradesList avatar");
    EXPECT_FLOAT_EQ(Progress(views[1]), 0.25f);
    // On a scale of 0 to 255 this colour is 255, 235, 4: 235 / 255 = 0.92156863 and 4 / 255 =
    // 0.015686275.
    EXPECT_EQ(Image(views[1], "Fill")->Color(), (Engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    EXPECT_EQ(views[1]->Transform()->Parent(), container->Transform());

    // A second listing replaces the first: the old views go back to the pool.
    LifeAPI::GetHitPoints(*Slot(0)->Hero)->SetValue(50.0f);
    // The list is fetched again after this call instead of going through the earlier reference,
    // whose portraits belong to the first listing.
    heroesView->ShowHeroes();
    ASSERT_EQ(heroesView->HeroViews().size(), 2u);
    EXPECT_FLOAT_EQ(Progress(heroesView->HeroViews()[0]), 0.5f);
    EXPECT_EQ(Image(heroesView->HeroViews()[0], "Fill")->Color(), Game::Meta::PostCombatHeroesView::ALIVE_COLOR);
    std::size_t active = 0;
    // Active children are counted, not the total, because pooled views may stay under the
    // container switched off. A listing that failed to release the old portraits would give 4
    // here.
    for (const auto& child : container->Transform()->Children()) active += child->ActiveSelf() ? 1u : 0u;
    EXPECT_EQ(active, 2u);
}
