/*
 * Checks how a module chooses which of its loot containers stay and fills them from the
 * generator's loot manager. Build makes a manager full of distinct items and a module whose
 * containers each sit below their own parent. The next Step lets the module switch parents off and
 * fill what remains. The tests compare the contents with a copy of the lists taken beforehand, so
 * they see both what was placed and in which order the lists were used.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Random.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModule.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay;
using Game::Meta::SceneInventory;

namespace {

// A module with `count` loot containers, each below a parent object of its own.
class ModuleLootTest : public EngineTesting::EngineTest {
protected:
    void Build(int count, int countToSpawn) {
        generator = Engine::GameObject::Create("Generator")->AddComponent<RegularMissionLocationGenerator>();
        loot = std::make_shared<RegularMissionLootManager>(count);
        // Forty items exceed the capacity even for five containers, where six lists of five hold
        // 30, so no list is left empty. The ids are distinct, which lets a test tell one list from
        // another.
        for (int i = 0; i < 40; ++i) loot->AddLootForLocation(InventoryTesting::MakeItem("item" + std::to_string(i)));
        // Taken before the module asks for any list, as the reference for later comparisons.
        lists = loot->LootForLocation();
        generator->SetLootManager(loot);
        auto root = Engine::GameObject::Create("Module");
        module = root->AddComponent<RegularMissionModule>();
        module->SetModule(root->Transform());
        std::vector<std::weak_ptr<SceneInventory>> containers;
        for (int i = 0; i < count; ++i) {
            auto parent = Engine::GameObject::Create("Parent" + std::to_string(i));
            auto box = Engine::GameObject::Create("Box" + std::to_string(i));
            box->Transform()->SetParent(parent->Transform(), false);
            auto container = box->AddComponent<SceneInventory>();
            containers.push_back(container);
            // The local vector of weak pointers hides the member of the same name, hence this->.
            // The member keeps shared pointers in the order of creation.
            this->containers.push_back(container);
        }
        module->SetInventories(containers, countToSpawn);
    }

    // A container is dropped by switching off its parent, so the parent's own flag is what counts.
    static bool IsOn(const std::shared_ptr<SceneInventory>& container) { return container->GameObject()->ParentObject()->ActiveSelf(); }

    static std::vector<std::string> Ids(const std::vector<Game::Meta::InventoryItemPtr>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->Id());
        return ids;
    }

    std::shared_ptr<RegularMissionLocationGenerator> generator;
    std::shared_ptr<RegularMissionLootManager> loot;
    std::vector<RegularMissionLootManager::ItemList> lists;
    std::shared_ptr<RegularMissionModule> module;
    std::vector<std::shared_ptr<SceneInventory>> containers;
};

} // namespace

TEST_F(ModuleLootTest, TheModuleKeepsItsCountOfContainersAndFillsThemFromTheNextListsInOrder) {
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        // Build appends to this vector, so containers from the previous seed have to go first.
        containers.clear();
        Build(5, 2);
        // A container with a list of its own fills itself and takes no generated list.
        containers[4]->SetItemsList(std::make_shared<Game::Meta::InventoryItemsList>());
        // Containers are chosen and filled during this step, so the container's own list had to be
        // set before it.
        Step();

        int on = 0;
        // Advances only for a container that takes a generated list. If containers 1 and 3 stay,
        // they get lists 0 and 1; if 1 and 4 stay, container 1 gets list 0 and container 4 takes
        // none.
        std::size_t next = 0;
        for (const auto& container : containers) {
            if (!IsOn(container)) {
                EXPECT_FALSE(container->Inventory()->HasItems());
                continue;
            }
            ++on;
            if (container == containers[4]) {
                // Its own items list is empty, so it stays empty even when it is kept.
                EXPECT_FALSE(container->Inventory()->HasItems());
                continue;
            }
            EXPECT_EQ(Ids(container->Inventory()->Items()), Ids(lists[next++]));
        }
        EXPECT_EQ(on, 2);
    }
}

TEST_F(ModuleLootTest, TheCountToSpawnDecidesHowManyContainersStay) {
    struct Case {
        int count, countToSpawn, on;
    };
    // A count above the number of containers keeps them all, so 7 of 3 gives 3, and a count of 0
    // keeps none.
    for (const Case& c : {Case{3, 3, 3}, Case{3, 7, 3}, Case{3, 0, 0}, Case{4, 1, 1}}) {
        SCOPED_TRACE(c.countToSpawn);
        containers.clear();
        Build(c.count, c.countToSpawn);
        Step();
        int on = 0, filled = 0;
        for (const auto& container : containers) {
            on += IsOn(container);
            filled += container->Inventory()->HasItems();
        }
        EXPECT_EQ(on, c.on);
        // Every kept container is filled and every dropped one stays empty, so both counts agree.
        EXPECT_EQ(filled, c.on);
    }
}

TEST_F(ModuleLootTest, AMissingContainerIsReportedAndAModuleWithoutContainersTakesNoLoot) {
    Build(2, 2);
    // The gap lies between two real containers, and a count of 3 keeps every entry, so chance
    // plays no part in the result.
    module->SetInventories(std::vector<std::weak_ptr<SceneInventory>>{containers[0], std::weak_ptr<SceneInventory>(), containers[1]}, 3);
    Step();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Missing inventory in inventories list on module: Module"));
    // The missing entry uses up no list: the second real container gets list 1, not list 2.
    EXPECT_EQ(Ids(containers[1]->Inventory()->Items()), Ids(lists[1]));

    auto bare = Engine::GameObject::Create("Bare")->AddComponent<RegularMissionModule>();
    Step();
    // Two containers leave three lists, so list 2 is the unused spare and not a return to the
    // first.
    EXPECT_EQ(Ids(loot->GetNextInventoryLoot()), Ids(lists[2])); // nobody else took a list
}
