#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Engine/Pool/Pool.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Game/Meta/Inventory/Items/InventoryItemType.h"
#include "Game/Meta/Inventory/Items/MetaDataInventoryItem.h"
#include "Game/Meta/Inventory/UseCases/ItemsSortType.h"
#include "Game/Meta/Quests/QuestTabState.h"

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace Game::Meta {

// Turns numbers, enumerations and item metadata into display text. Stateless.
class UIUseCases {
public:
    static constexpr float X_FONT_SIZE = 40.0f;
    static constexpr float X_FONT_SMALL_SIZE = 24.0f;

    // Localised unit parts joined by spaces; a day or more shows no seconds.
    static std::string GetLocalizeFormatTime(float seconds);
    // The same with "UI.RemainingTimeSeconds_Format" for the seconds.
    static std::string GetLocalizeRemainingTime(float seconds);
    // The "_Size_Format" keys, the font size as every part's second argument.
    static std::string GetFormatTime(float seconds, float fontSize);

    static std::string GetItemTypeLocalizationKey(InventoryItemType itemType);
    static std::string GetItemSortLocalizationKey(ItemsSortType itemsSortType);
    static std::string GetCampPlaceTypeLocalizationKey(CampPlaceType campPlaceType);
    static std::string GetQuestTabStateLocalizationKey(QuestTabState questTabState);
    static std::string GetGunDetailTypeLocalizationKey(Gameplay::GunDetailType gunDetailType);
    static std::string GetGunDetailsTypeLocalizationKey(Gameplay::GunDetailType gunDetailType);

    static std::string GetLocalizedDescriptionBlock(const MetaDataInventoryItem& item);
    static void AppendLocalizedIfValid(std::string& builder, std::string_view key);
    // "<size=40>x</size> 5"
    static std::string GetItemCountText(int value);
    // "<size=24>x</size> 5"
    static std::string GetSmallItemCountText(int value);
    // 12 -> "12", 12.5 -> "12.5", 12.04 -> "12.0".
    static std::string GetValueText(float statValue);
    // Label, dots, value, `totalWidth` characters in all.
    static std::string FormatLine(std::string_view label, float value, int totalWidth);
    // Label, as many dots as the text's rectangle holds, value.
    static std::string GetDotsStatLine(const Engine::UI::Text& statsText, std::string_view label, float value);

    // Pure green when affordable, else pure red.
    static void SetupColorText(Engine::UI::Text& tmpText, bool canBuy);
    // Five levels around the current one; -1 marks a cell outside 0..maxLevel.
    static std::array<int, 5> GetLevelRange(int currentLevel, int maxLevel);

    // The key itself used as the pattern (no table look-up).
    template <class... Args>
    static std::string GetFormatLocalize(std::string_view key, const Args&... parameters) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(parameters), ...);
        return fmt::vformat(key, store);
    }

    template <class T>
    static int MoveNextIndex(const std::vector<T>& array, int index) {
        return index + 1 < static_cast<int>(array.size()) ? index + 1 : 0;
    }

    // Back to the pool at once, last first; the list ends empty.
    template <class T>
    static void DespawnViews(std::vector<std::shared_ptr<T>>& views) {
        while (!views.empty()) {
            std::shared_ptr<T> view = std::move(views.back());
            views.pop_back();
            Engine::Pool::Despawn(view);
        }
    }
};

} // namespace Game::Meta
