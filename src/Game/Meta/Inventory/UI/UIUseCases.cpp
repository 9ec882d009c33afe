/*
 * Turns durations, enum values, item texts and stat numbers into strings for the interface. The
 * functions keep no state of their own; those for durations, enums and counts are thin wrappers
 * that pick keys, a pattern or a font size for a shared helper. Enum functions return a
 * localization key that still has to be looked up, whereas durations and descriptions come back
 * localized.
 */
#include "Game/Meta/Inventory/UI/UIUseCases.h"

#include <cmath>
#include <cstdint>

#include "Engine/Localization/Localization.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/UI/LocalizationKeys.h"

namespace Game::Meta {

namespace {

struct TimeKeys {
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

constexpr TimeKeys FORMAT_KEYS{LocalizationKeys::UI_TimeDays_Format, LocalizationKeys::UI_TimeHours_Format,
                               LocalizationKeys::UI_TimeMinutes_Format, LocalizationKeys::UI_TimeSeconds_Format};
// Differs from FORMAT_KEYS in the seconds key alone, so from one day upwards, where seconds are
// left out, both give the same text.
constexpr TimeKeys REMAINING_KEYS{LocalizationKeys::UI_TimeDays_Format, LocalizationKeys::UI_TimeHours_Format,
                                  LocalizationKeys::UI_TimeMinutes_Format, LocalizationKeys::UI_RemainingTimeSeconds_Format};
constexpr TimeKeys SIZE_KEYS{"UI.TimeDays_Size_Format", "UI.TimeHours_Size_Format", "UI.TimeMinutes_Size_Format",
                             "UI.TimeSeconds_Size_Format"};

// Whole components of a signed span rounded to the millisecond; each keeps the span's sign.
struct Span {
    std::int64_t days, hours, minutes, seconds;
};

Span ToSpan(float seconds) {
    // Rounding before splitting lets the carry reach the larger units: 59.9996 s becomes 60000 ms,
    // so 1 minute 0 seconds and not 59 seconds. The input must be finite, as llround gives no
    // specified result for NaN or infinity.
    const std::int64_t ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // 93784.5 s is 93784500 ms, giving 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 93784 %
    // 60 = 4 seconds.
    return {ms / 86400000, (ms / 3600000) % 24, (ms / 60000) % 60, (ms / 1000) % 60};
}

// Leading zero units are skipped, but smaller ones after a printed unit follow even at zero: 3605
// s gives 1 hour, 0 minutes, 5 seconds. Seconds are dropped once there are days, and a span of 0 s
// still prints its seconds, so the text is not empty.
template <class Part>
std::string JoinParts(float seconds, const TimeKeys& keys, Part part) {
    const Span span = ToSpan(seconds);
    std::string text;
    auto append = [&text, &part](const char* key, std::int64_t value) {
        if (!text.empty()) text.push_back(' ');
        text += part(key, static_cast<int>(value));
    };
    if (span.days >= 1) append(keys.days, span.days);
    if (span.hours > 0 || span.days >= 1) append(keys.hours, span.hours);
    if (span.minutes > 0 || span.hours > 0 || span.days >= 1) append(keys.minutes, span.minutes);
    if (span.days == 0) append(keys.seconds, span.seconds);
    return text;
}

std::string Localized(const char* key, int value) { return Engine::Localization::Instance().Format(key, value); }

// A null name means the value matched no enumerator, and its number stands in: an unlisted item
// type 99 gives ItemType.99. The pattern is a run-time argument, hence fmt::runtime.
template <class Enum>
std::string EnumKey(std::string_view pattern, Enum value, const char* name, std::string_view suffix = {}) {
    const std::string member = name ? std::string(name) : std::to_string(static_cast<int>(value));
    return fmt::format(fmt::runtime(pattern), member) + std::string(suffix);
}

// These strings become part of localization keys, so changing one changes the key that is looked
// up. With no default case, compilers can warn about an unhandled enumerator, and unlisted values
// reach the null return that EnumKey expects.
const char* Name(InventoryItemType type) {
    switch (type) {
    case InventoryItemType::None: return "None";
    case InventoryItemType::Resources: return "Resources";
    case InventoryItemType::Consumables: return "Consumables";
    case InventoryItemType::BluePrints: return "BluePrints";
    case InventoryItemType::Others: return "Others";
    }
    return nullptr;
}

const char* Name(ItemsSortType type) {
    switch (type) {
    case ItemsSortType::Rarity: return "Rarity";
    case ItemsSortType::Quantity: return "Quantity";
    }
    return nullptr;
}

const char* Name(CampPlaceType type) {
    switch (type) {
    case CampPlaceType::Storage: return "Storage";
    case CampPlaceType::Armory: return "Armory";
    case CampPlaceType::Infirmary: return "Infirmary";
    case CampPlaceType::Workshop: return "Workshop";
    case CampPlaceType::Car: return "Car";
    }
    return nullptr;
}

const char* Name(QuestTabState state) {
    switch (state) {
    case QuestTabState::Started: return "Started";
    case QuestTabState::Completed: return "Completed";
    case QuestTabState::Note: return "Note";
    }
    return nullptr;
}

const char* Name(Gameplay::GunDetailType type) {
    switch (type) {
    case Gameplay::GunDetailType::Barrel: return "Barrel";
    case Gameplay::GunDetailType::Handle: return "Handle";
    case Gameplay::GunDetailType::Magazine: return "Magazine";
    case Gameplay::GunDetailType::Device: return "Device";
    }
    return nullptr;
}

std::string CountText(float fontSize, int value) { return fmt::format("<size={0}>x</size> {1}", fontSize, value); }

} // namespace

std::string UIUseCases::GetLocalizeFormatTime(float seconds) { return JoinParts(seconds, FORMAT_KEYS, Localized); }

std::string UIUseCases::GetLocalizeRemainingTime(float seconds) { return JoinParts(seconds, REMAINING_KEYS, Localized); }

std::string UIUseCases::GetFormatTime(float seconds, float fontSize) {
    return JoinParts(seconds, SIZE_KEYS,
                     [fontSize](const char* key, int value) { return Engine::Localization::Instance().Format(key, value, fontSize); });
}

std::string UIUseCases::GetItemTypeLocalizationKey(InventoryItemType itemType) { return EnumKey("ItemType.{0}", itemType, Name(itemType)); }

std::string UIUseCases::GetItemSortLocalizationKey(ItemsSortType itemsSortType) {
    return EnumKey("UI.ItemsSortType_{0}", itemsSortType, Name(itemsSortType));
}

std::string UIUseCases::GetCampPlaceTypeLocalizationKey(CampPlaceType campPlaceType) {
    return EnumKey("CampPlaceType.{0}", campPlaceType, Name(campPlaceType));
}

std::string UIUseCases::GetQuestTabStateLocalizationKey(QuestTabState questTabState) {
    return EnumKey("QuestTabState.{0}", questTabState, Name(questTabState));
}

std::string UIUseCases::GetGunDetailTypeLocalizationKey(Gameplay::GunDetailType gunDetailType) {
    return EnumKey("GunDetailType.{0}", gunDetailType, Name(gunDetailType));
}

std::string UIUseCases::GetGunDetailsTypeLocalizationKey(Gameplay::GunDetailType gunDetailType) {
    // The suffix forms a second key beside the singular one: Barrel gives GunDetailType.Barrels
    // here and GunDetailType.Barrel above.
    return EnumKey("GunDetailType.{0}", gunDetailType, Name(gunDetailType), "s");
}

std::string UIUseCases::GetLocalizedDescriptionBlock(const MetaDataInventoryItem& item) {
    std::string block;
    // Each text brings its own line break and the extra one adds a blank line between sections: D,
    // blank, I, blank, E.
    AppendLocalizedIfValid(block, item.Description_LocalizationKey);
    block.push_back('\n');
    AppendLocalizedIfValid(block, item.Info_LocalizationKey);
    block.push_back('\n');
    AppendLocalizedIfValid(block, item.Effect_LocalizationKey);
    const std::size_t end = block.find_last_not_of(" \t\r\n\f\v");
    // When the block is nothing but whitespace the search returns npos and the whole string is
    // erased, so an item without keys gives an empty text.
    block.erase(end == std::string::npos ? 0 : end + 1);
    return block;
}

void UIUseCases::AppendLocalizedIfValid(std::string& builder, std::string_view key) {
    if (key.empty()) return;
    builder += Engine::Localization::Instance().GetText(key);
    builder.push_back('\n');
}

std::string UIUseCases::GetItemCountText(int value) { return CountText(X_FONT_SIZE, value); }

std::string UIUseCases::GetSmallItemCountText(int value) { return CountText(X_FONT_SMALL_SIZE, value); }

std::string UIUseCases::GetValueText(float statValue) {
    // The 9.2e18 limit lies just under 2^63, past which the cast to long long would be undefined.
    const float remainder = std::fmod(statValue, 1.0f);
    // Whole values print without decimals (truncated); beyond the integer range they still do.
    if (Engine::Mathf::Approximately(remainder, 0.0f))
        return std::fabs(statValue) < 9.2e18f ? std::to_string(static_cast<long long>(statValue)) : fmt::format("{:.0f}", statValue);
    return fmt::format("{:.1f}", static_cast<double>(statValue));
}

std::string UIUseCases::FormatLine(std::string_view label, float value, int totalWidth) {
    const std::string valueText = fmt::format("{}", value);
    // The extra 1 keeps a place free: a label of 6, a value of 4 and a width of 20 give 9 dots and
    // 19 characters. A line that is too long gets no dots and is not cut.
    const int joined = static_cast<int>(label.size() + 1 + valueText.size());
    const int dots = totalWidth - joined;
    return std::string(label) + std::string(dots > 0 ? static_cast<std::size_t>(dots) : 0u, '.') + valueText;
}

std::string UIUseCases::GetDotsStatLine(const Engine::UI::Text& statsText, std::string_view label, float value) {
    const std::string valueText = fmt::format("{}", value);
    const float dotWidth = statsText.GetPreferredWidth(".");
    // The space is measured but not written, which leaves that much slack. A rect of 200, text of
    // 120 and dots of 4 give 20 dots.
    const float textWidth = statsText.GetPreferredWidth(std::string(label) + " " + valueText);
    const float rectWidth = statsText.RectWidth();
    int dots = dotWidth > 0.0f ? static_cast<int>(std::floor((rectWidth - textWidth) / dotWidth)) : 0;
    // A negative count would turn into a huge size_t below.
    if (dots < 0) dots = 0;
    return std::string(label) + std::string(static_cast<std::size_t>(dots), '.') + valueText;
}

void UIUseCases::SetupColorText(Engine::UI::Text& tmpText, bool canBuy) {
    tmpText.SetColor(canBuy ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

std::array<int, 5> UIUseCases::GetLevelRange(int currentLevel, int maxLevel) {
    std::array<int, 5> levels{};
    for (int i = 0; i < 5; ++i) {
        // The current level sits in the middle, at index 2, and places outside 0 to maxLevel hold
        // -1: level 0 with a maximum of 1 gives -1, -1, 0, 1, -1.
        const int level = currentLevel - 2 + i;
        levels[static_cast<std::size_t>(i)] = level < 0 || level > maxLevel ? -1 : level;
    }
    return levels;
}

} // namespace Game::Meta
