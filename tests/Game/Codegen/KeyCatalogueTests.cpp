/*
 * Pins down the numbers under which entity values, tags and context services are kept, and the
 * typed accessors that read them. The numbering tests walk the key list or compare constants; the
 * others store something through one accessor and look at it through others, or by its bare
 * number. A slot is found by number and the type is checked on reading, so two keys can share a
 * number without one being mistaken for the other. An entity answers a read of the wrong type with
 * null, whereas a context goes on to its parents.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "KeyList.h"

#include "Engine/Collections/Dictionary.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingScreen.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

namespace {

using namespace Corvel::Objects;
using namespace Corvel::Contexts;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Event;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;

// Groups the key list by space and then by number. Two keys under one number end up as two names
// in one set, as at context 63, while an entry repeated with the same class and name counts once.
std::map<std::string, std::map<int, std::set<std::string>>> HoldersBySpace() {
    std::map<std::string, std::map<int, std::set<std::string>>> holders;
    for (const KeyList::Entry& key : KeyList::ALL)
        holders[key.Space][key.Number].insert(std::string(key.Class) + "." + key.Name);
    return holders;
}

// Checks the list from both sides: the numbers that are present must lie in range, and each number
// in the range must have exactly the holders expected of it.
TEST(KeyNumbering, EachNumberOfASpaceBelongsToOneKeyButTheSharedAndTheFreeOnes) {
    struct Space {
        const char* Name;
        int Highest;
        int Keys;
        // Numbers excused from the rule of one key each, with the exact names that must hold them;
        // an empty set means that the number has to stay free.
        std::map<int, std::set<std::string>> Irregular;
    };
    // Keys can differ from Highest, because a shared number adds one and a free number takes one
    // away. Entity: 264 + 1 for 138 - 1 for 263 = 264. Context: 67 + 1 for 63 = 68.
    const Space spaces[] = {
        {"entity", 264, 264, {{138, {"RollAPI.CanRoll", "RollTestAPI.Roll"}}, {263, {}}}},
        {"tag", 3, 3, {}},
        {"context", 67, 68, {{63, {"AppContextAPI.OffersSaveLoadManager", "GameContextAPI.PlayerInventoryViewPresenter"}}}},
    };
    auto holders = HoldersBySpace();
    // The count comes before the loop because the lookup by name there would insert a missing
    // space as an empty one and hide its absence.
    EXPECT_EQ(holders.size(), 3u);
    for (const Space& space : spaces) {
        SCOPED_TRACE(space.Name);
        const auto& numbers = holders[space.Name];
        int keys = 0;
        for (const auto& [number, names] : numbers) {
            EXPECT_GE(number, 1);
            EXPECT_LE(number, space.Highest);
            // Names are counted rather than numbers, so a shared number adds each of its keys.
            keys += static_cast<int>(names.size());
        }
        EXPECT_EQ(keys, space.Keys);
        // The loop above sees only numbers that occur in the list. This one visits the whole
        // range, so a gap shows up as an empty set.
        for (int number = 1; number <= space.Highest; ++number) {
            const auto found = numbers.find(number);
            const std::set<std::string> held = found == numbers.end() ? std::set<std::string>{} : found->second;
            const auto irregular = space.Irregular.find(number);
            if (irregular != space.Irregular.end())
                EXPECT_EQ(held, irregular->second) << number;
            else
                EXPECT_EQ(held.size(), 1u) << number;
        }
    }
    EXPECT_EQ(KeyList::CLASS_COUNT, 28);
}

// The constants compare as plain numbers and say nothing about their space: a tag number passed
// where a value key belongs would compile and address another slot.
TEST(KeyNumbering, NumberOneMeansThreeUnrelatedThings) {
    EXPECT_EQ(CoreAPI::Transform, 1);
    EXPECT_EQ(TagAPI::Player, 1);
    EXPECT_EQ(GameContextAPI::Player, 1);
    // Names shared across spaces keep their own numbers.
    EXPECT_EQ(WeaponAPI::Weapon, 21);
    EXPECT_EQ(TagAPI::Weapon, 3);
}

// The keys that the rest of the game names by number in its own texts.
TEST(KeyNumbering, KeysNamedByNumberElsewhereHaveTheirNumbers) {
    const std::pair<int, int> keys[] = {
        {LifeAPI::HitPoints, 45},        {LifeAPI::TakeDamageAction, 46}, {LifeAPI::DeathAction, 53},
        {LifeAPI::IsDead, 111},          {LifeAPI::DeathEvent, 122},      {WeaponAPI::MuzzlePosition, 37},
        {WeaponAPI::GunAimTransform, 54}, {WeaponAPI::ShootDistance, 57}, {AggressiveAPI::IsAggressive, 188},
        {CoreAPI::Damage, 20},           {WeaponAPI::ChargingTime, 43},   {LifeAPI::PercentageDamageData, 252},
        {AppContextAPI::LoadingScreen, 6}, {GameContextAPI::AutoAimObjectsManager, 67},
    };
    for (const auto& [actual, expected] : keys) EXPECT_EQ(actual, expected);
}

// The class has to be a template parameter: only then does a missing member make the requires
// expression false. With the class written out directly, the same line would be a compile error.
template <class C>
constexpr bool HAS_ANY_OFFERS_EXTRA = requires { &C::TryGetOffersSaveLoadManager; } ||
                                      requires { &C::DelOffersSaveLoadManager; } ||
                                      requires { &C::SetOffersSaveLoadManager; } ||
                                      requires { &C::HasOffersSaveLoadManager; };
// The counterpart that is expected to be true, which shows that this way of probing does find a
// member that exists.
template <class C>
constexpr bool HAS_SETTINGS_HAS = requires { &C::HasSettingsSaveLoadManager; };

// Each call makes a new saver, so the managers built from it do not share one.
std::shared_ptr<Modules::SaveSystem::IGameStateSaver> OffersSaver() {
    return std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("offers.save");
}

// The absence of the other accessors is checked at compile time, so adding one of them stops the
// build instead of failing a run.
TEST(ContextKeys, TheOffersSaveManagerHasOnlyGetAndAdd) {
    static_assert(!HAS_ANY_OFFERS_EXTRA<AppContextAPI>);
    static_assert(HAS_SETTINGS_HAS<AppContextAPI>);
    auto app = std::make_shared<Context>("app");
    auto offers = std::make_shared<Modules::SaveSystem::SaveLoadManager>(OffersSaver());
    EXPECT_TRUE(AppContextAPI::AddOffersSaveLoadManager(*app, offers));
    // The slot is taken, so the second manager is refused and the read below still gives the
    // first.
    EXPECT_FALSE(AppContextAPI::AddOffersSaveLoadManager(*app, std::make_shared<Modules::SaveSystem::SaveLoadManager>(OffersSaver())));
    EXPECT_EQ(AppContextAPI::GetOffersSaveLoadManager(*app), offers);
}

// Two keys share number 138 with different types. Each entity is filled through one key and read
// through both, so the check covers both directions.
TEST(EntityKeys, AReadAt138OfTheOtherKeysTypeGivesNull) {
    Entity withEvent;
    auto roll = std::make_shared<Event<>>();
    EXPECT_TRUE(RollTestAPI::AddRoll(withEvent, roll));
    EXPECT_EQ(RollTestAPI::GetRoll(withEvent), roll);
    EXPECT_EQ(RollAPI::GetCanRoll(withEvent), nullptr);

    Entity withCondition;
    auto canRoll = std::make_shared<AndExpression<>>();
    EXPECT_TRUE(RollAPI::AddCanRoll(withCondition, canRoll));
    EXPECT_EQ(RollAPI::GetCanRoll(withCondition), canRoll);
    EXPECT_EQ(RollTestAPI::GetRoll(withCondition), nullptr);
    // A value of the other key's type is not found: TryGet answers false with null.
    std::shared_ptr<Corvel::Elements::IEvent<>> read = roll;
    // The variable comes in holding an event, so the null afterwards shows that a failed TryGet
    // overwrites its output instead of leaving the old value.
    EXPECT_FALSE(RollTestAPI::TryGetRoll(withCondition, read));
    EXPECT_EQ(read, nullptr);
    std::shared_ptr<AndExpression<>> condition;
    EXPECT_TRUE(RollAPI::TryGetCanRoll(withCondition, condition));
    EXPECT_EQ(condition, canRoll);
    // One entity holds one value under 138: the second key's add is refused.
    EXPECT_FALSE(RollTestAPI::AddRoll(withCondition, roll));
    // The refusal depends on the number alone: although the types differ, the value stored first
    // stays untouched.
    EXPECT_EQ(RollAPI::GetCanRoll(withCondition), canRoll);
}

// Follows one key through its whole life: empty, added, refused, replaced, removed and empty
// again.
TEST(EntityKeys, AddKeepsTheFirstValueSetReplacesItDelRemovesIt) {
    Entity entity;
    auto first = std::make_shared<Corvel::Elements::ReactiveBool>();
    auto second = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    // Starts out non-null so that the failed TryGet below has something to clear.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> read = first;

    // Removing what is not there is no error; the result only tells whether something was removed.
    EXPECT_FALSE(AggressiveAPI::DelIsAggressive(entity));
    EXPECT_EQ(AggressiveAPI::GetIsAggressive(entity), nullptr);
    EXPECT_FALSE(AggressiveAPI::TryGetIsAggressive(entity, read));
    EXPECT_EQ(read, nullptr);

    EXPECT_TRUE(AggressiveAPI::AddIsAggressive(entity, first));
    EXPECT_FALSE(AggressiveAPI::AddIsAggressive(entity, second));
    EXPECT_EQ(AggressiveAPI::GetIsAggressive(entity), first);
    // The accessor and the bare number lead to the same slot, so code that uses 188 directly sees
    // what the accessor stored.
    EXPECT_EQ(entity.GetValue(188), first);

    // Set needs no Del before it: it replaces the value that made the second Add fail.
    AggressiveAPI::SetIsAggressive(entity, second);
    EXPECT_TRUE(AggressiveAPI::TryGetIsAggressive(entity, read));
    EXPECT_EQ(read, second);

    EXPECT_TRUE(AggressiveAPI::DelIsAggressive(entity));
    EXPECT_FALSE(entity.HasValue(188));
    EXPECT_FALSE(AggressiveAPI::DelIsAggressive(entity));
}

// The player tag and the transform are both number 1, so a mix-up of the two stores would show at
// once in either direction.
TEST(EntityKeys, TagsAndValuesAreSeparateNumberSpaces) {
    Entity tagged;
    EXPECT_TRUE(TagAPI::AddPlayerTag(tagged));
    EXPECT_FALSE(TagAPI::AddPlayerTag(tagged));
    EXPECT_TRUE(TagAPI::HasPlayerTag(tagged));
    EXPECT_FALSE(tagged.HasValue(CoreAPI::Transform));
    EXPECT_FALSE(TagAPI::HasEnemyTag(tagged));

    Entity valued;
    // A null value still occupies its slot: HasValue answers by presence, so true does not promise
    // a usable pointer.
    CoreAPI::SetTransform(valued, nullptr);
    EXPECT_TRUE(valued.HasValue(1));
    EXPECT_FALSE(TagAPI::HasPlayerTag(valued));
    EXPECT_FALSE(valued.HasTag(1));

    EXPECT_TRUE(TagAPI::DelPlayerTag(tagged));
    EXPECT_FALSE(TagAPI::DelPlayerTag(tagged));
    EXPECT_TRUE(tagged.Tags().Empty());
    EXPECT_TRUE(TagAPI::AddWeaponTag(tagged));
    EXPECT_TRUE(tagged.HasTag(3));
    // The weapon tag is number 3 and the weapon value number 21; having the one says nothing about
    // the other.
    EXPECT_FALSE(tagged.HasValue(WeaponAPI::Weapon));
}

// What installers store under a key must read back through the key's accessor type.
TEST(EntityKeys, TheElementsInstallersStoreReadBackThroughTheKeyTypes) {
    Entity e;
    auto hitPoints = std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f);
    auto takeDamage = std::make_shared<Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
    auto stat = std::make_shared<ReactiveFloatStat>();
    auto timer = std::make_shared<Corvel::Elements::Timer>();
    auto isMax = std::make_shared<Corvel::Elements::Function<bool>>([] { return true; });
    auto select = std::make_shared<Corvel::Elements::Function<int>>([] { return -1; });
    auto duration = std::make_shared<Corvel::Elements::Const<float>>(2.0f);
    auto target = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>>();
    auto details = std::make_shared<Engine::Dictionary<Game::Gameplay::GunDetailType, std::shared_ptr<IEntity>>>();
    // The list is built with three elements, which is the size read back further down.
    auto waypoints = std::make_shared<Engine::List<Game::Gameplay::WaypointData>>(3);

    LifeAPI::AddHitPoints(e, hitPoints);
    LifeAPI::AddTakeDamageAction(e, takeDamage);
    // One stat object goes under two keys, and both reads must return that same object.
    WeaponAPI::AddReloadPeriodStat(e, stat);
    CoreAPI::AddDamageStat(e, stat);
    AggressiveAPI::AddScreamTimer(e, timer);
    LifeAPI::AddIsMaxHitPoints(e, isMax);
    AIAPI::AddPatternSelectFunction(e, select);
    AggressiveAPI::AddAggressiveDuration(e, duration);
    AIAPI::AddTargetEntity(e, target);
    WeaponAPI::AddGunDetails(e, details);
    AIAPI::AddWayPoints(e, waypoints);

    // The comparisons are by pointer: the accessor's type may be an interface of the stored class,
    // but it has to lead to the very object that was stored.
    EXPECT_EQ(LifeAPI::GetHitPoints(e), hitPoints);
    EXPECT_EQ(LifeAPI::GetTakeDamageAction(e), takeDamage);
    EXPECT_EQ(WeaponAPI::GetReloadPeriodStat(e), stat);
    EXPECT_EQ(CoreAPI::GetDamageStat(e), stat);
    EXPECT_EQ(AggressiveAPI::GetScreamTimer(e), timer);
    EXPECT_EQ(LifeAPI::GetIsMaxHitPoints(e), isMax);
    EXPECT_EQ(AIAPI::GetPatternSelectFunction(e), select);
    EXPECT_EQ(AggressiveAPI::GetAggressiveDuration(e), duration);
    EXPECT_EQ(AIAPI::GetTargetEntity(e), target);
    EXPECT_EQ(WeaponAPI::GetGunDetails(e), details);
    EXPECT_EQ(AIAPI::GetWayPoints(e)->size(), 3u);
    // A float variable is not an int one: the typed read misses.
    e.SetValue(AIAPI::Index, hitPoints);
    // Storing by bare number accepts a value of any element type, so the mismatch comes to light
    // only here, as a null.
    EXPECT_EQ(AIAPI::GetIndex(e), nullptr);
}

// The contexts form a chain from child through scene to app. Get and TryGet climb it until they
// find the service; Has looks at the given context alone, so false from Has does not mean that Get
// would give null.
TEST(ContextKeys, HasSeesOnlyTheContextWhileGetAlsoFindsAParentsService) {
    auto app = std::make_shared<Context>("app");
    auto scene = std::make_shared<Context>("scene", app);
    auto child = std::make_shared<Context>("child", scene);
    auto screen = std::make_shared<App::LoadingScreen>();
    ASSERT_TRUE(AppContextAPI::AddLoadingScreen(*app, screen));

    EXPECT_TRUE(AppContextAPI::HasLoadingScreen(*app));
    EXPECT_FALSE(AppContextAPI::HasLoadingScreen(*scene));
    // Found one step up, and from child below two steps up: the search does not stop at the direct
    // parent.
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*scene), screen);
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*child), screen);
    std::shared_ptr<App::LoadingScreen> read;
    EXPECT_TRUE(AppContextAPI::TryGetLoadingScreen(*child, read));
    EXPECT_EQ(read, screen);

    // Del, Add and Set act on the given context only.
    EXPECT_FALSE(AppContextAPI::DelLoadingScreen(*scene));
    auto own = std::make_shared<App::LoadingScreen>();
    // The add succeeds although the parent holds the same key, because only the context's own slot
    // has to be free.
    EXPECT_TRUE(AppContextAPI::AddLoadingScreen(*scene, own));
    // The nearest holder wins: child now gets the scene's screen, while app keeps its own.
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*child), own);
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*app), screen);
    auto replaced = std::make_shared<App::LoadingScreen>();
    AppContextAPI::SetLoadingScreen(*scene, replaced);
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*scene), replaced);
    EXPECT_TRUE(AppContextAPI::DelLoadingScreen(*scene));
    // Removing the scene's entry uncovers the parent's again, so a Get after a successful Del need
    // not be null.
    EXPECT_EQ(AppContextAPI::GetLoadingScreen(*scene), screen);
    EXPECT_TRUE(AppContextAPI::HasLoadingScreen(*app));

    // Nobody holds it: null and false, nothing else.
    EXPECT_EQ(AppContextAPI::GetAppLoader(*child), nullptr);
    // Filled beforehand so that the null after the failed TryGet proves that the output was
    // cleared.
    std::shared_ptr<App::AppLoader> loader = std::make_shared<App::AppLoader>();
    EXPECT_FALSE(AppContextAPI::TryGetAppLoader(*child, loader));
    EXPECT_EQ(loader, nullptr);
}

// Number 63 is held in app by the offers manager and in scene by the presenter. The menu context
// is a sibling of scene and holds nothing, so its searches see app but never the scene's
// presenter.
TEST(ContextKeys, Number63KeepsTheOffersManagerAndTheInventoryPresenterApart) {
    auto app = std::make_shared<Context>("app");
    auto scene = std::make_shared<Context>("scene", app);
    auto menu = std::make_shared<Context>("menu", app);
    auto offers = std::make_shared<Modules::SaveSystem::SaveLoadManager>(OffersSaver());
    auto presenter = std::make_shared<Game::Meta::PlayerInventoryViewPresenter>();
    ASSERT_TRUE(AppContextAPI::AddOffersSaveLoadManager(*app, offers));
    ASSERT_TRUE(GameContextAPI::AddPlayerInventoryViewPresenter(*scene, presenter));

    EXPECT_EQ(AppContextAPI::GetOffersSaveLoadManager(*app), offers);
    EXPECT_EQ(GameContextAPI::GetPlayerInventoryViewPresenter(*scene), presenter);
    // The scene's own entry of the other type is passed over: the search goes on to the
    // application context.
    EXPECT_EQ(AppContextAPI::GetOffersSaveLoadManager(*scene), offers);
    // The slot in app is occupied, but by the other type, and there is no parent left to ask, so
    // the result is null.
    EXPECT_EQ(GameContextAPI::GetPlayerInventoryViewPresenter(*app), nullptr);
    std::shared_ptr<Game::Meta::PlayerInventoryViewPresenter> read = presenter;
    EXPECT_FALSE(GameContextAPI::TryGetPlayerInventoryViewPresenter(*app, read));
    EXPECT_EQ(read, nullptr);
    // A context without 63 passes over the parent's entry of the other type.
    EXPECT_EQ(GameContextAPI::GetPlayerInventoryViewPresenter(*menu), nullptr);
    // The failed TryGet above has cleared the variable, so it is filled again to make the next
    // check mean something.
    read = presenter;
    EXPECT_FALSE(GameContextAPI::TryGetPlayerInventoryViewPresenter(*menu, read));
    EXPECT_EQ(read, nullptr);
    // From the same empty context the search for the matching type succeeds, so the null above
    // came from the type and not from a broken link to the parent.
    EXPECT_EQ(AppContextAPI::GetOffersSaveLoadManager(*menu), offers);
    EXPECT_FALSE(GameContextAPI::HasPlayerInventoryViewPresenter(*menu));
}

} // namespace
