/*
 * Runs the boss's health bar, the arena's player triggers and the choice of attack patterns, and
 * registers the types involved. The pattern nodes work on entity values that
 * PatternSelectionInstaller adds: a select function, a select action, the last index and a
 * completed flag. PatternSelectNode stores an index while the flag is true,
 * CanUseSelectionPatternNode compares it, UseSelectionPattern announces it and clears the flag,
 * and PatternCompleteNode sets the flag so that selection can run again. BossFight follows the
 * boss's life values by subscription from StartFight until FinishFight.
 */
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossFight.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossPointsService.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/CheckDamageBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/CanUseSelectionPatternNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/CanUseSelectionPattern_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternCompleteNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternCompleteNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternSelectNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternSelectNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/UseSelectionPattern.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/UseSelectionPattern_Asset.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PatternSelectionInstaller.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PlayerTriggerSensor.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::LifeAPI;
using NodePtr = Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr;
using State = Corvel::Extensions::EntityBehaviourNode::State;

// --- BossFight

std::string BossFight::BarText(float hitPoints, float maxHitPoints) { return fmt::format("{:.1f} / {}", hitPoints, maxHitPoints); }

void BossFight::StartFight() {
    // A repeated call during a fight only redraws the bar; running the setup again would subscribe
    // the same handlers a second time.
    if (_isFighting) {
        Refresh();
        return;
    }
    const auto boss = _boss.lock();
    const auto context = Game::Core::Player::GameContext::Instance();
    const auto hud = context ? Corvel::Contexts::GameContextAPI::GetHudView(*context) : nullptr;
    _bossHpProgressBar = hud ? hud->BossHpProgressBar() : nullptr;
    // Leaving here keeps _isFighting false and nothing subscribed, so a later call can still open
    // the fight once the boss and the HUD exist.
    if (!boss || !_bossHpProgressBar) return;
    _bossHpProgressBar->Unlock();
    _bossHpProgressBar->Show();
    if (auto title = _bossHpProgressBar->Title()) title->SetText(_bossName);
    // The life values are kept as members because Refresh reads them and Unsubscribe must reach
    // the same objects later. Each may be null, and the rest still works without it.
    _hitPoints = LifeAPI::GetHitPoints(*boss);
    _maxHitPoints = LifeAPI::GetMaxHitPoints(*boss);
    _isDead = LifeAPI::GetIsDead(*boss);
    if (_isDead) _isDead->Subscribe(Engine::Action<bool>::Bind<&BossFight::OnDeadChanged>(this));
    if (_hitPoints) _hitPoints->Subscribe(Engine::Action<float>::Bind<&BossFight::OnHitPointsChanged>(this));
    if (_maxHitPoints) _maxHitPoints->Subscribe(Engine::Action<float>::Bind<&BossFight::OnHitPointsChanged>(this));
    _isFighting = true;
    // Shows the current values at once, so the bar does not depend on a first change of hit
    // points.
    Refresh();
}

// Needs the bar and both hit point values, and leaves the bar as it is if one is missing.
void BossFight::Refresh() {
    if (!_bossHpProgressBar || !_hitPoints || !_maxHitPoints) return;
    const float hitPoints = _hitPoints->Value();
    const float maximum = _maxHitPoints->Value();
    // The bar takes a fraction: 50 of 200 hit points gives 0.25. A maximum of 0 gives an empty bar
    // instead of a division by zero.
    _bossHpProgressBar->SetProgress(maximum == 0.0f ? 0.0f : hitPoints / maximum);
    _bossHpProgressBar->SetProgressText(BarText(hitPoints, maximum));
}

// Only a change to true ends the fight; a change to false leaves the bar and the subscriptions
// alone.
void BossFight::OnDeadChanged(bool isDead) {
    if (isDead) FinishFight();
}

// The actions are built anew instead of being stored, so each must name the same method and object
// as in StartFight. A subscription added there needs its counterpart here.
void BossFight::Unsubscribe() {
    if (_isDead) _isDead->Unsubscribe(Engine::Action<bool>::Bind<&BossFight::OnDeadChanged>(this));
    if (_hitPoints) _hitPoints->Unsubscribe(Engine::Action<float>::Bind<&BossFight::OnHitPointsChanged>(this));
    if (_maxHitPoints) _maxHitPoints->Unsubscribe(Engine::Action<float>::Bind<&BossFight::OnHitPointsChanged>(this));
}

void BossFight::FinishFight() {
    // Once per fight: the death and a direct call must not lock twice.
    if (!_isFighting) return;
    // With the flag cleared, the next StartFight goes through the whole setup again, which is why
    // the subscriptions have to be dropped here as well.
    _isFighting = false;
    Unsubscribe();
    if (_bossHpProgressBar) _bossHpProgressBar->Lock();
}

// --- Arena

namespace {

// A missing collider, game object or entity counts as not the player, so scenery and untagged
// entities leave the sensors unchanged.
bool IsPlayerCollider(const TriggerSensor::ColliderPtr& other) {
    const auto object = other ? other->GameObject() : nullptr;
    const auto entity = object ? object->GetComponent<IEntity>() : nullptr;
    return entity && Corvel::Objects::TagAPI::HasPlayerTag(*entity);
}

} // namespace

void PlayerTriggerSensor::OnTriggerEntered(const ColliderPtr& other) {
    if (IsPlayerCollider(other)) _isInside = true;
}

void PlayerTriggerSensor::OnTriggerExited(const ColliderPtr& other) {
    if (IsPlayerCollider(other)) _isInside = false;
}

// The first sensor in list order with the player inside wins, so the order of _triggerPoints
// decides between overlapping triggers. True means that a trigger is occupied, not that a point
// exists: if its transform is gone, point is null. Without an occupied trigger, point is reset to
// null as well.
bool BossPointsService::CheckTriggerPoint(std::shared_ptr<Engine::Transform>& point) const {
    for (const auto& trigger : _triggerPoints) {
        const auto sensor = trigger.Sensor.lock();
        if (sensor && sensor->IsInside()) {
            point = trigger.Point.lock();
            return true;
        }
    }
    point = nullptr;
    return false;
}

// An occupied trigger takes precedence over the random choice, even when its point has expired and
// the result is null. Callers must also expect null when the list is empty or the drawn point no
// longer exists.
std::shared_ptr<Engine::Transform> BossPointsService::GetRandomPoint() const {
    std::shared_ptr<Engine::Transform> point;
    if (CheckTriggerPoint(point)) return point;
    if (_points.empty()) return nullptr;
    // The cast to int selects whole-number bounds. The index relies on Range leaving out the upper
    // one: with 4 points it has to stay within 0 to 3.
    return _points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_points.size())))].lock();
}

std::shared_ptr<BossPointsService> BossPointsService::FindFirst() { return Engine::FindObjectOfType<BossPointsService>(); }

// --- Pattern selection

void PatternSelectionInstaller::Install(IEntity& entity) {
    // The function captures this as a plain pointer, so the installer must outlive the entity's
    // use of it.
    AIAPI::AddPatternSelectFunction(entity, std::make_shared<Corvel::Elements::Function<int>>(
                                                Engine::Delegate<int()>([this] { return Select(); })));
    AIAPI::AddPatternSelectAction(entity, _patternSelectAction);
    // The value -1 stands for no pattern, the same value Select returns when it finds none.
    AIAPI::AddLastPatternIndex(entity, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(-1));
    // Starts as true because PatternSelectNode refuses to select while it is false; otherwise the
    // first selection could not happen.
    AIAPI::AddIsPatternCompleted(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(true));
    _patternSelectAction->Subscribe(Engine::Action<int>::Bind<&PatternSelectionInstaller::OnPatternSelected>(this));
}

// Draws evenly among the patterns whose condition allows a run. If only 0 and 2 of the patterns 0,
// 1 and 2 may run, eligible is {0, 2}, and a draw of 1 returns pattern 2. The counts are not
// touched here, so selecting alone does not use a pattern up.
int PatternSelectionInstaller::Select() const {
    if (!_patternCondition) return -1;
    std::vector<int> eligible;
    for (const auto& [index, condition] : *_patternCondition)
        if (condition.MayRun()) eligible.push_back(index);
    if (eligible.empty()) return -1;
    return eligible[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

// Count holds how often a pattern was used in a row. With counts of 2 for pattern 0 and 0 for
// pattern 1, using 1 leaves 0 and 1. An index without an entry, such as -1, sets the counts back
// to 0.
void PatternSelectionInstaller::OnPatternSelected(int index) {
    if (!_patternCondition) return;
    P::Log("select action");
    for (auto& [key, condition] : *_patternCondition) condition.Count = key == index ? condition.Count + 1 : 0;
}

State PatternSelectNode::OnUpdate(IEntity& source, float) {
    const auto select = AIAPI::GetPatternSelectFunction(source);
    const auto last = AIAPI::GetLastPatternIndex(source);
    const auto completed = AIAPI::GetIsPatternCompleted(source);
    // Fails while the previous pattern is still running, which keeps the stored index from
    // changing under it.
    if (!select || !last || !completed || !completed->Value()) return State::FAILURE;
    // A result of -1 is stored too and still reports success; finding no eligible pattern does not
    // make this node fail.
    last->SetValue(select->Invoke());
    return State::SUCCESS;
}

State UseSelectionPattern::OnUpdate(IEntity& source, float) {
    const auto action = AIAPI::GetPatternSelectAction(source);
    const auto last = AIAPI::GetLastPatternIndex(source);
    const auto completed = AIAPI::GetIsPatternCompleted(source);
    if (!action || !last || !completed) return State::FAILURE;
    P::Log(fmt::format("Add pattern selection = {}", last->Value()));
    // Reaches OnPatternSelected, so the counts change when a pattern is put to use. The flag is
    // cleared only afterwards, so subscribers still see it as true.
    action->Invoke(last->Value());
    completed->SetValue(false);
    return State::SUCCESS;
}

State CanUseSelectionPatternNode::OnUpdate(IEntity& source, float) {
    const auto action = AIAPI::GetPatternSelectAction(source);
    const auto last = AIAPI::GetLastPatternIndex(source);
    // Compares without changing anything, so several branches can test the same selection. The
    // action is only checked for presence, not invoked.
    return action && last && last->Value() == _patternIndex ? State::SUCCESS : State::FAILURE;
}

State PatternCompleteNode::OnUpdate(IEntity& source, float) {
    const auto select = AIAPI::GetPatternSelectFunction(source);
    const auto last = AIAPI::GetLastPatternIndex(source);
    const auto completed = AIAPI::GetIsPatternCompleted(source);
    if (!select || !last || !completed) return State::FAILURE;
    // Reopens selection. The last index stays as it is until PatternSelectNode overwrites it.
    completed->SetValue(true);
    return State::SUCCESS;
}

NodePtr PatternSelectNode_Asset::Create(const std::string& name) const { return std::make_shared<PatternSelectNode>(name); }
NodePtr UseSelectionPattern_Asset::Create(const std::string& name) const { return std::make_shared<UseSelectionPattern>(name); }
NodePtr CanUseSelectionPattern_Asset::Create(const std::string& name) const {
    // The index is fixed when the node is created, so one asset stands for one pattern.
    return std::make_shared<CanUseSelectionPatternNode>(name, _patternIndex);
}
NodePtr PatternCompleteNode_Asset::Create(const std::string& name) const { return std::make_shared<PatternCompleteNode>(name); }

// --- Damage check

void CheckDamageBehaviour::Init(IEntity& entity) {
    // An entity without a damage event is left unsubscribed, and its total is then not raised by
    // this behaviour.
    if (auto damage = LifeAPI::GetTakeDamageEvent(entity))
        damage->Subscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&CheckDamageBehaviour::OnTakeDamage>(this));
}

void CheckDamageBehaviour::OnTakeDamage(std::shared_ptr<DamageData> damage) {
    // Hits add up only while the check is enabled; those that arrive while it is off are dropped,
    // not added later.
    if (_enable && damage) _damage += damage->Damage;
}

// These statics register during static initialisation, before any function here is called. The
// strings are the names the types are registered under, so renaming a class does not change its
// string.
static const Engine::TypeRegistration<BossFight> s_bossFight{"Game::Gameplay::BossFight"};
// A scene event opens the fight (a trigger's "onEnter" calls "StartFight").
static const bool s_fightCalls =
    (Engine::UI::UICalls::Add<&BossFight::StartFight>("StartFight"), Engine::UI::UICalls::Add<&BossFight::FinishFight>("FinishFight"), true);
static const Engine::TypeRegistration<PlayerTriggerSensor> s_playerSensor{"Game::Gameplay::PlayerTriggerSensor"};
static const Engine::TypeRegistration<PlayerTriggerPoint> s_triggerPoint{"Game::Gameplay::PlayerTriggerPoint"};
static const Engine::TypeRegistration<BossPointsService> s_points{"Game::Gameplay::BossPointsService"};
static const Engine::TypeRegistration<PatternCondition> s_condition{"Game::Gameplay::PatternCondition"};
// Passes its own registration function, which names the SerializedDictionary base so that the
// entries are handled by the base type.
static const Engine::TypeRegistration<PatternSelectionDictionary> s_patterns{"Game::Gameplay::PatternSelectionDictionary", [](auto type) {
                                                                                 type.template Base<Game::Utils::SerializedDictionary<int, PatternCondition>>();
                                                                             }};
static const Engine::TypeRegistration<PatternSelectionInstaller> s_selection{"Game::Gameplay::PatternSelectionInstaller"};
static const Engine::TypeRegistration<PatternSelectNode_Asset> s_select{"Game::Gameplay::PatternSelectNode_Asset"};
static const Engine::TypeRegistration<UseSelectionPattern_Asset> s_use{"Game::Gameplay::UseSelectionPattern_Asset"};
static const Engine::TypeRegistration<CanUseSelectionPattern_Asset> s_canUse{"Game::Gameplay::CanUseSelectionPattern_Asset"};
static const Engine::TypeRegistration<PatternCompleteNode_Asset> s_complete{"Game::Gameplay::PatternCompleteNode_Asset"};
static const Engine::TypeRegistration<CheckDamageBehaviour> s_checkDamage{"Game::Gameplay::CheckDamageBehaviour"};

} // namespace Game::Gameplay
