/*
 * Supplies the quest tests with a controllable location quest, short builders for quest trees and
 * a base fixture. The builders nest, as in Global("A", {Sub("A1", {Location("a")})}), and a
 * location's config later creates the quest that reads its flags back from it. QuestTest adds a
 * temporary data folder and turns the manager's events and the analytics log into plain string
 * lists that tests can compare.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Files/FileSystem.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

namespace QuestTesting {

using namespace Game::Meta;

// A location-quest kind for tests: ready while its config says so; it can complete itself as
// soon as it starts, and it journals its hooks.
class TestLocationQuestConfig : public LocationQuestConfig {
public:
    // Read at each CanCompleteQuest call, so a test can change it after the quest was created.
    bool Ready = true;
    bool CompleteOnStart = false;
    // Borrowed, not owned: the vector must outlive the quests that write to it. Null turns the
    // journal off.
    std::vector<std::string>* Journal = nullptr;

    std::shared_ptr<LocationQuest> CreateQuest() override;
};

class TestLocationQuest : public LocationQuest {
public:
    // The base class takes a copy of the pointer before the member moves from it. Bases are
    // initialised first, so the move cannot leave the base with an empty pointer.
    explicit TestLocationQuest(std::shared_ptr<TestLocationQuestConfig> config)
        : LocationQuest(config), _testConfig(std::move(config)) {}

    bool CanCompleteQuest() override { return _testConfig->Ready; }

protected:
    void OnStart() override {
        LocationQuest::OnStart();
        if (_testConfig->Journal) _testConfig->Journal->push_back("start " + Id());
        // Comes after the journal entry, so "start" is written before anything that Complete()
        // causes.
        if (_testConfig->CompleteOnStart) Complete();
    }
    void OnComplete() override {
        LocationQuest::OnComplete();
        if (_testConfig->Journal) _testConfig->Journal->push_back("complete " + Id());
    }

private:
    std::shared_ptr<TestLocationQuestConfig> _testConfig;
};

// Defined down here because make_shared needs TestLocationQuest to be a complete type, and inline
// because a header may be included by several sources.
inline std::shared_ptr<LocationQuest> TestLocationQuestConfig::CreateQuest() {
    return std::make_shared<TestLocationQuest>(SelfAs<TestLocationQuestConfig>());
}

// Returns the test type rather than the base, so a caller can still set Ready or the scene keys.
// Location("a") gets the name key "Quest.Task.a".
inline std::shared_ptr<TestLocationQuestConfig> Location(const std::string& id) {
    auto config = std::make_shared<TestLocationQuestConfig>();
    config->Id = id;
    config->Name_LocalizationKey = "Quest.Task." + id;
    return config;
}

inline std::shared_ptr<SubQuestConfig> Sub(const std::string& id, std::vector<std::shared_ptr<LocationQuestConfig>> locations,
                                           bool camp = false) {
    auto config = std::make_shared<SubQuestConfig>();
    config->Id = id;
    config->IsCampQuest = camp;
    config->LocationQuestConfigs = std::move(locations);
    return config;
}

inline std::shared_ptr<GlobalQuestConfig> Global(const std::string& id, std::vector<std::shared_ptr<SubQuestConfig>> subs) {
    auto config = std::make_shared<GlobalQuestConfig>();
    config->Id = id;
    config->QuestConfigs = std::move(subs);
    return config;
}

// A test with the engine runtime, a private data folder (analytics writes there) and the
// manager's events journalled.
class QuestTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
    }
    void TearDown() override {
        // The base class is torn down while the path still points to the temporary folder, and
        // only then is the path reset. The other order would send late writes elsewhere.
        EngineTest::TearDown();
        Engine::FileSystem::Reset();
    }

    // Journals the manager's events as "<event> <id>".
    void Watch(GlobalQuestManager& manager) {
        // "+" stands for started and "=" for completed, after L, S or G for the quest level;
        // "init" carries no id. The handlers capture the fixture, so it has to outlive the
        // manager's events.
        manager.OnLocationQuestStarted.Subscribe([this](std::shared_ptr<LocationQuest> q) { events.push_back("L+ " + q->Id()); });
        manager.OnLocationQuestCompleted.Subscribe([this](std::shared_ptr<LocationQuest> q) { events.push_back("L= " + q->Id()); });
        manager.OnSubQuestStarted.Subscribe([this](std::shared_ptr<SubQuest> q) { events.push_back("S+ " + q->Id()); });
        manager.OnSubQuestCompleted.Subscribe([this](std::shared_ptr<SubQuest> q) { events.push_back("S= " + q->Id()); });
        manager.OnGlobalQuestStarted.Subscribe([this](std::shared_ptr<GlobalQuest> q) { events.push_back("G+ " + q->Id()); });
        manager.OnGlobalQuestCompleted.Subscribe([this](std::shared_ptr<GlobalQuest> q) { events.push_back("G= " + q->Id()); });
        manager.OnInit.Subscribe([this] { events.push_back("init"); });
    }

    // The ids reported to analytics, in order.
    std::vector<std::string> Reported() const {
        std::vector<std::string> ids;
        const std::string prefix = "Analytics event: Quest Completed {\"questId\":\"";
        // rfind with position 0 tests whether the message starts with the prefix. The last two
        // characters, the closing quote and brace, are cut: for a message ending in A"} the rest
        // after the prefix is 3 long, and 3 - 2 leaves "A".
        for (const auto& message : log->Messages())
            if (message.rfind(prefix, 0) == 0) ids.push_back(message.substr(prefix.size(), message.size() - prefix.size() - 2));
        return ids;
    }

    TestSupport::TempFolder folder;
    std::vector<std::string> events;
};

} // namespace QuestTesting
