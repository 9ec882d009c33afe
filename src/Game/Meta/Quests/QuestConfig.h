#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

class Quest;

// The configuration asset every quest is made from; quests are addressed by its Id.
class QuestConfig : public virtual Engine::Object, public std::enable_shared_from_this<QuestConfig> {
public:
    std::string Id;
    std::string Name_LocalizationKey;
    std::string Description_LocalizationKey;

    // A new quest bound to this config (the config must be held by a shared pointer).
    virtual std::shared_ptr<Quest> InstantiateQuest() = 0;

    // Editor tool: with automatic keys on, the id becomes the asset's name and the keys are made
    // from the prefix and the name without its last characters; the previews are then refreshed
    // from the localisation table.
    void CheckLocalization(std::string_view assetName);

    const std::string& NameDebug() const noexcept { return _name_Debug; }
    const std::string& DescriptionDebug() const noexcept { return _description_Debug; }
    void SetAutoSetLocalizationKeys(bool value) noexcept { _autoSetLocalizationKeys = value; }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    void SetRemoveCharsCount(int count) noexcept { _removeCharsCount = count; }

    static void Register(Engine::TypeBuilder<QuestConfig> type);

private:
    std::string _name_Debug;
    std::string _description_Debug;
    bool _autoSetLocalizationKeys = false;
    std::string _prefix = "Quest.Task.";
    int _removeCharsCount = 5;
};

} // namespace Game::Meta
