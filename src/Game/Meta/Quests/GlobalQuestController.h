#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

class GlobalQuestConfig;
class GlobalQuestConfigService;
class GlobalQuestManager;
class LocationQuestConfig;
class SubQuestConfig;

// The scene component that owns the scene's quest manager: it builds every quest tree from
// configuration when the scene context initialises and starts them when the game starts.
class GlobalQuestController : public Engine::Component, public virtual Corvel::Contexts::IInitSystem {
public:
    GlobalQuestController();

    const std::shared_ptr<Game::Meta::GlobalQuestManager>& GlobalQuestManager() const noexcept { return _globalQuestManager; }
    // False until the game starts; location quests fire no scene event before.
    bool GameIsStarted() const noexcept { return _gameIsStarted; }

    void SetConfigService(std::shared_ptr<GlobalQuestConfigService> service) { _configService = std::move(service); }

    void Init(Corvel::Contexts::IContext& context) override;
    void OnStartGame();

    // Scene events configured in the editor call these (by id: a call carries one text).
    void StartQuest(const std::shared_ptr<GlobalQuestConfig>& config);
    void StartQuest(std::string_view id);
    void CompleteQuest(const std::shared_ptr<GlobalQuestConfig>& config);
    void CompleteQuest(std::string_view id);
    void GoToNextStep(const std::shared_ptr<GlobalQuestConfig>& config);
    void GoToNextStep(std::string_view id);
    void StartFromSubQuest(const std::shared_ptr<SubQuestConfig>& config);
    void StartFromSubQuest(std::string_view id);
    void StartFromLocationQuest(const std::shared_ptr<LocationQuestConfig>& config);
    void StartFromLocationQuest(std::string_view id);

    static void Register(Engine::TypeBuilder<GlobalQuestController> type);

private:
    // The manager of the scene context (key 31), or null.
    static std::shared_ptr<Game::Meta::GlobalQuestManager> SceneManager();

    std::shared_ptr<GlobalQuestConfigService> _configService;
    std::shared_ptr<Game::Meta::GlobalQuestManager> _globalQuestManager;
    // Read by no rule.
    std::vector<std::shared_ptr<LocationQuestConfig>> _startDebugQuests;
    bool _gameIsStarted = false;
};

} // namespace Game::Meta
