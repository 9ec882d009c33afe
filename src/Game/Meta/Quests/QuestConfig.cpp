/*
 * Maps the quest asset's fields to their data keys and, on request, rebuilds its localization keys
 * and preview texts.
 */
#include "Game/Meta/Quests/QuestConfig.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"

namespace Game::Meta {

static const Engine::TypeRegistration<QuestConfig> s_type{"Game::Meta::QuestConfig"};

void QuestConfig::Register(Engine::TypeBuilder<QuestConfig> type) {
    type.Field("Id", &QuestConfig::Id)
        .Field("Name_LocalizationKey", &QuestConfig::Name_LocalizationKey)
        .Field("Description_LocalizationKey", &QuestConfig::Description_LocalizationKey)
        .Field("name_Debug", &QuestConfig::_name_Debug)
        .Field("description_Debug", &QuestConfig::_description_Debug)
        .Field("autoSetLocalizationKeys", &QuestConfig::_autoSetLocalizationKeys)
        .Field("prefix", &QuestConfig::_prefix)
        .Field("removeCharsCount", &QuestConfig::_removeCharsCount);
}

void QuestConfig::CheckLocalization(std::string_view assetName) {
    if (_autoSetLocalizationKeys) {
        Id = std::string(assetName);
        // A negative count is treated as 0 before the cast, since -1 would turn into a huge
        // unsigned number.
        const std::size_t remove = _removeCharsCount > 0 ? static_cast<std::size_t>(_removeCharsCount) : 0;
        // With the default count of 5, "FindKey_Data" becomes "FindKey", giving
        // "Quest.Task.FindKey" and "Quest.Task.FindKey.Description". A name of five characters or
        // fewer leaves an empty short name, as the size check keeps the subtraction from wrapping.
        const std::string shortName(assetName.substr(0, assetName.size() > remove ? assetName.size() - remove : 0));
        Name_LocalizationKey = _prefix + shortName;
        Description_LocalizationKey = _prefix + shortName + ".Description";
    }
    Engine::Localization& table = Engine::Localization::Instance();
    // Runs with automatic keys off too, so the previews then follow the keys set by hand.
    _name_Debug = table.GetText(Name_LocalizationKey);
    _description_Debug = table.GetText(Description_LocalizationKey);
}

} // namespace Game::Meta
