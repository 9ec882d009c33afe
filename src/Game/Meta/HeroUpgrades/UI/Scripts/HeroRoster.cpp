#include <optional>
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/DetailHeroInfoView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroUpgradeUseCases.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroesView.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta::HeroUpgrades {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Modules::BaseUI::AliveOrNull;

namespace {

constexpr const char* LOCKED_NAME_KEY = "???";

std::shared_ptr<Gameplay::GameConfigService> GameConfigs() { return ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService); }

std::shared_ptr<Gameplay::HeroesController> Heroes() { return ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController); }

void SetViewsShown(const std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>>& views, bool shown) {
    for (const auto& view : views)
        if (auto alive = AliveOrNull(view)) alive->SetShowState(shown);
}

// Mirrors a decoration when asked, then turns and places it.
void Place(Engine::RectTransform& decoration, bool mirror, float angle, float x, std::optional<float> y) {
    if (mirror) {
        const auto scale = decoration.LocalScale();
        decoration.SetLocalScale({-scale.x, 1.0f, 1.0f});
    }
    decoration.SetLocalEulerAngles({0.0f, 0.0f, angle});
    decoration.SetLocalPosition({x, y.value_or(decoration.LocalPosition().y), 0.0f});
}

} // namespace

// ---- a card

void HeroCardView::SetHeroId(const std::string& heroId) {
    _heroId = heroId;
    SetVisualRandom();
}

void HeroCardView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto icon = AliveOrNull(_icon)) {
        icon->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        icon->SetSprite(sprite);
    }
}

void HeroCardView::SetNameText(const std::string& localizationKey) {
    if (auto text = AliveOrNull(_nameText)) text->SetText(Engine::Localization::Instance().GetText(localizationKey));
}

void HeroCardView::SetClassIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto icon = AliveOrNull(_classIcon)) icon->SetSprite(sprite);
}

void HeroCardView::SetRankProgress(int rank) {
    if (auto pips = AliveOrNull(_rankProgressBar)) pips->SetProgress(rank);
}

void HeroCardView::SetLockState(bool isLocked) {
    _isLocked = isLocked;
    SetEmptyColor(isLocked);
    if (isLocked) SetNameText(LOCKED_NAME_KEY);
    SetViewsShown(_lockedView, isLocked);
}

void HeroCardView::SetEmptyColor(bool isEmpty) {
    if (auto icon = AliveOrNull(_icon))
        icon->SetColor(isEmpty ? Engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void HeroCardView::SetVisualRandom() {
    const int tapeAngle = Engine::Random::Range(0, 70);
    const int tapeX = Engine::Random::Range(-57, 57);
    const bool mirrorTape = Engine::Random::Range(0, 4) > 1;
    if (auto tape = AliveOrNull(_scotch)) {
        // The tape's turn follows its side after the mirroring.
        const float side = mirrorTape ? -tape->LocalScale().x : tape->LocalScale().x;
        Place(*tape, mirrorTape, side * static_cast<float>(tapeAngle), static_cast<float>(tapeX), std::nullopt);
    }
    const int smudgeAngle = Engine::Random::Range(40, 130);
    const int smudgeX = Engine::Random::Range(-110, 110);
    const bool mirrorSmudge = Engine::Random::Range(0, 4) > 1;
    if (auto smudge = AliveOrNull(_dirt)) Place(*smudge, mirrorSmudge, static_cast<float>(smudgeAngle), static_cast<float>(smudgeX), 140.0f);
}

void HeroCardView::SetSelected(bool selected) {
    SetViewsShown(_selectedView, selected);
    SetViewsShown(_unselectedView, !selected);
    if (auto image = AliveOrNull(_selectedImage)) image->SetEnabled(selected);
    if (auto mask = AliveOrNull(_selectedMask)) mask->SetEnabled(selected);
    if (auto image = AliveOrNull(_unselectedImage)) image->SetEnabled(!selected);
    if (auto mask = AliveOrNull(_unselectedMask)) mask->SetEnabled(!selected);
    if (auto rect = AliveOrNull(_selectionTransform)) rect->SetSizeDelta({selected ? _selectedWidth : _unselectedWidth, rect->SizeDelta().y});
}

void HeroCardView::Select() { SetSelected(true); }
void HeroCardView::Unselect() { SetSelected(false); }

void HeroCardView::Highlight() {
    if (auto highlight = AliveOrNull(_highlightSelectable)) highlight->Select();
}

void HeroCardView::Unhighlight() {
    if (auto highlight = AliveOrNull(_highlightSelectable)) highlight->Unselect();
}

void HeroCardView::OnPointerClick() {
    P::Log(this, "OnPointerClick + " + _heroId);
    if (_isLocked) return;
    OnClicked.Invoke(std::static_pointer_cast<HeroCardView>(shared_from_this()));
}

void HeroCardView::Register(Engine::TypeBuilder<HeroCardView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("icon", &HeroCardView::_icon)
        .Field("nameText", &HeroCardView::_nameText)
        .Field("classIcon", &HeroCardView::_classIcon)
        .Field("rankProgressBar", &HeroCardView::_rankProgressBar)
        .Field("lockedView", &HeroCardView::_lockedView)
        .Field("selectedView", &HeroCardView::_selectedView)
        .Field("unselectedView", &HeroCardView::_unselectedView)
        .Field("selectedMask", &HeroCardView::_selectedMask)
        .Field("unselectedMask", &HeroCardView::_unselectedMask)
        .Field("selectedImage", &HeroCardView::_selectedImage)
        .Field("unselectedImage", &HeroCardView::_unselectedImage)
        .Field("selectionTransform", &HeroCardView::_selectionTransform)
        .Field("selectedWidth", &HeroCardView::_selectedWidth)
        .Field("unselectedWidth", &HeroCardView::_unselectedWidth)
        .Field("scotch", &HeroCardView::_scotch)
        .Field("dirt", &HeroCardView::_dirt)
        .Field("highlightSelectable", &HeroCardView::_highlightSelectable);
}

// ---- the selected hero's panel

void SelectedHeroView::Awake() {
    BaseUIView::Awake();
    if (auto button = AliveOrNull(_openDetailInfoButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&SelectedHeroView::OnOpenDetailClicked>(this));
        _listenedOpen = button;
    }
    if (auto button = AliveOrNull(_closeDetailInfoButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&SelectedHeroView::OnCloseDetailClicked>(this));
        _listenedClose = button;
    }
}

void SelectedHeroView::OnDestroy() {
    if (auto button = _listenedOpen.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&SelectedHeroView::OnOpenDetailClicked>(this));
    if (auto button = _listenedClose.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&SelectedHeroView::OnCloseDetailClicked>(this));
    BaseUIView::OnDestroy();
}

void SelectedHeroView::ShowHero(const std::string& heroId) {
    _heroId = heroId;
    const auto configs = GameConfigs();
    auto& localization = Engine::Localization::Instance();
    if (const auto config = HeroUpgradeUseCases::FindTemplateConfig(configs ? configs->HeroPrefabConfigs.get() : nullptr, heroId)) {
        if (auto text = AliveOrNull(_nameText)) text->SetText(localization.GetText(config->NameLocalizeKey));
        if (auto text = AliveOrNull(_shortCharacteristicText)) text->SetText(localization.GetText(config->ShortDescriptionLocalizeKey));
        if (configs->HeroClassConfig) {
            if (auto image = AliveOrNull(_classImage)) image->SetSprite(configs->HeroClassConfig->GetIcon(config->Class));
            if (auto text = AliveOrNull(_classText)) text->SetText(localization.GetText(configs->HeroClassConfig->GetLocalizeKey(config->Class)));
        }
        for (const auto& avatar : _heroAvatarsImages)
            if (auto image = AliveOrNull(avatar)) image->SetSprite(config->Avatars.HalfHeight);
    }
    if (const auto heroes = Heroes())
        if (const auto hero = heroes->GetHeroData(heroId))
            if (auto pips = AliveOrNull(_rankProgressBar)) pips->SetProgress(hero->CommonStats->Rank->Value());
    OnHeroShow.Invoke();
}

void SelectedHeroView::OnOpenDetailClicked() {
    if (auto detail = AliveOrNull(_detailHeroInfoView)) {
        detail->Show();
        detail->ShowDetailInfo(_heroId);
    }
    if (auto view = AliveOrNull(_previewHeroInfoView)) view->Hide();
    if (auto view = AliveOrNull(_chooseHeroInfoView)) view->Hide();
    OnDetailedInfoShow.Invoke();
}

void SelectedHeroView::OnCloseDetailClicked() {
    if (auto view = AliveOrNull(_previewHeroInfoView)) view->Show();
    if (auto view = AliveOrNull(_chooseHeroInfoView)) view->Show();
}

void SelectedHeroView::HighlightDetailButton() {
    if (auto highlight = AliveOrNull(_openDetailInfoHighlight)) highlight->Select();
}

void SelectedHeroView::UnHighlightDetailButton() {
    if (auto highlight = AliveOrNull(_openDetailInfoHighlight)) highlight->Unselect();
}

void SelectedHeroView::Register(Engine::TypeBuilder<SelectedHeroView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("nameText", &SelectedHeroView::_nameText)
        .Field("shortCharacteristicText", &SelectedHeroView::_shortCharacteristicText)
        .Field("classImage", &SelectedHeroView::_classImage)
        .Field("classText", &SelectedHeroView::_classText)
        .Field("rankProgressBar", &SelectedHeroView::_rankProgressBar)
        .Field("openDetailInfoButton", &SelectedHeroView::_openDetailInfoButton)
        .Field("closeDetailInfoButton", &SelectedHeroView::_closeDetailInfoButton)
        .Field("previewHeroInfoView", &SelectedHeroView::_previewHeroInfoView)
        .Field("chooseHeroInfoView", &SelectedHeroView::_chooseHeroInfoView)
        .Field("detailHeroInfoView", &SelectedHeroView::_detailHeroInfoView)
        .Field("openDetailInfoHighlight", &SelectedHeroView::_openDetailInfoHighlight)
        .Field("heroAvatarsImages", &SelectedHeroView::_heroAvatarsImages);
}

// ---- the screen

void HeroesView::OnStartGame() {
    if (const auto configs = GameConfigs()) {
        _heroTemplateConfigs = configs->HeroPrefabConfigs;
        _heroClassConfig = configs->HeroClassConfig;
    }
    SpawnPlaceholder();
    if (const auto heroes = Heroes(); heroes && heroes->HeroesData())
        for (const auto& hero : heroes->HeroesData()->Data)
            if (hero) SpawnHeroCard(*hero);
    SpawnPlaceholder();
    SpawnPlaceholder();
}

HeroCardView::Ptr HeroesView::SpawnCard() {
    return Engine::Pool::Spawn<HeroCardView>(Modules::BaseUI::Wired(_heroCardViewTemplate, "heroCardViewTemplate"), Engine::Vector3::Zero(),
                                             Engine::Quaternion::Identity(), AliveOrNull(_container));
}

void HeroesView::SpawnPlaceholder() {
    auto card = SpawnCard();
    if (!card) return;
    if (_heroClassConfig) card->SetClassIcon(_heroClassConfig->GetIcon(HeroClass::Empty));
    if (const auto roman = HeroUpgradeUseCases::FindTemplateConfig(_heroTemplateConfigs.get(), Gameplay::HeroesId::Roman)) card->SetIcon(roman->Avatars.HalfHeightWithSpace);
    card->SetLockState(true);
    card->SetRankProgress(0);
}

void HeroesView::SpawnHeroCard(const Gameplay::HeroData& heroData) {
    auto card = SpawnCard();
    if (!card) return;
    UpdateCardInfo(*card, heroData);
    _heroCards.push_back(card);
    card->OnClicked.Subscribe(Engine::Action<HeroCardView::Ptr>::Bind<&HeroesView::OnHeroCardClicked>(this));
}

void HeroesView::UpdateCardInfo(HeroCardView& card, const Gameplay::HeroData& heroData) {
    std::shared_ptr<HeroRankUpgrade> rankUpgrade;
    std::shared_ptr<HeroUpgradesController> upgrades;
    if (auto context = Core::Player::GameContext::Instance()) HeroesContextAPI::TryGetHeroUpgradesController(*context, upgrades);
    const bool hasRank = upgrades && upgrades->TryGetRankUpgrade(heroData.Id, rankUpgrade) && rankUpgrade;
    if (const auto config = HeroUpgradeUseCases::FindTemplateConfig(_heroTemplateConfigs.get(), heroData.Id)) {
        card.SetNameText(config->NameLocalizeKey);
        if (_heroClassConfig) card.SetClassIcon(_heroClassConfig->GetIcon(config->Class));
        card.SetIcon(config->Avatars.HalfHeightWithSpace);
    }
    card.SetHeroId(heroData.Id);
    if (hasRank) {
        const int rank = heroData.CommonStats->Rank->Value();
        card.SetLockState(rank == 0);
        card.SetRankProgress(rank);
    } else {
        card.SetLockState(true);
        P::Log("Upgrade with hero " + heroData.Id + " is not found");
    }
}

void HeroesView::OnHeroCardClicked(HeroCardView::Ptr card) {
    if (!card) return;
    const std::string heroId = card->HeroId();
    OnHeroClicked.Invoke(heroId);
    ShowSelectedHero(heroId);
}

void HeroesView::Show() {
    CampScreenView::Show();
    std::shared_ptr<Gameplay::Squad> squad;
    if (auto context = Core::Player::GameContext::Instance()) GameContextAPI::TryGetSquad(*context, squad);
    if (squad) ShowSelectedHero(squad->GetActiveHeroId());
    UpdateInfo();
}

void HeroesView::UpdateInfo() {
    const auto heroes = Heroes();
    if (!heroes) return;
    for (const auto& card : _heroCards)
        if (const auto hero = heroes->GetHeroData(card->HeroId())) UpdateCardInfo(*card, *hero);
}

void HeroesView::ShowSelectedHero(const std::string& heroId) {
    if (_selectedCardView) _selectedCardView->Unselect();
    if (auto panel = AliveOrNull(_selectedHeroView)) {
        panel->Show();
        panel->ShowHero(heroId);
    }
    const auto config = HeroUpgradeUseCases::FindTemplateConfig(_heroTemplateConfigs.get(), heroId);
    const HeroClass heroClass = config ? config->Class : HeroClass::Tactic;
    if (auto background = AliveOrNull(_classBackgroundImage))
        background->SetSprite(heroClass == HeroClass::Tech         ? _techBackground
                              : heroClass == HeroClass::Pyromancer ? _pyromantBackground
                                                                   : _tacticianBackground);
    if (auto card = GetHeroCard(heroId)) {
        _selectedCardView = card;
        card->Select();
    }
    auto self = std::static_pointer_cast<HeroesView>(shared_from_this());
    ZARN::StaticMethods::RoutineHelper::WaitForFrame(Engine::Action<>::Bind<&HeroesView::RebuildLayout>(self), 1);
}

void HeroesView::RebuildLayout() { Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(AliveOrNull(_container)); }

HeroCardView::Ptr HeroesView::GetHeroCard(const std::string& heroId) const {
    for (const auto& card : _heroCards)
        if (card->HeroId() == heroId) return card;
    return nullptr;
}

void HeroesView::HighlightCard(const std::string& heroId) {
    if (auto card = GetHeroCard(heroId)) card->Highlight();
}

void HeroesView::UnhighlightCard(const std::string& heroId) {
    if (auto card = GetHeroCard(heroId)) card->Unhighlight();
}

void HeroesView::SetScrollInteractable(bool interactable) {
    if (auto scroll = AliveOrNull(_scrollRect)) scroll->SetHorizontal(interactable);
}

void HeroesView::OnDestroy() {
    for (const auto& card : _heroCards) card->OnClicked.Unsubscribe(Engine::Action<HeroCardView::Ptr>::Bind<&HeroesView::OnHeroCardClicked>(this));
    CampScreenView::OnDestroy();
}

void HeroesView::Register(Engine::TypeBuilder<HeroesView> type) {
    type.Base<CampScreenView>()
        .Field("heroCardViewTemplate", &HeroesView::_heroCardViewTemplate)
        .Field("container", &HeroesView::_container)
        .Field("scrollRect", &HeroesView::_scrollRect)
        .Field("selectedHeroView", &HeroesView::_selectedHeroView)
        .Field("classBackgroundImage", &HeroesView::_classBackgroundImage)
        .Field("tacticianBackground", &HeroesView::_tacticianBackground)
        .Field("pyromantBackground", &HeroesView::_pyromantBackground)
        .Field("techBackground", &HeroesView::_techBackground);
}

static const Engine::TypeRegistration<HeroCardView> s_card{"Game::Meta::HeroUpgrades::HeroCardView"};
static const Engine::TypeRegistration<SelectedHeroView> s_selected{"Game::Meta::HeroUpgrades::SelectedHeroView"};
static const Engine::TypeRegistration<HeroesView> s_heroes{"Game::Meta::HeroUpgrades::HeroesView"};

} // namespace Game::Meta::HeroUpgrades
