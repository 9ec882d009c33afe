/*
 * Checks that each opened link is recorded and goes to the handler only once one is set, and that
 * a runtime reset empties the record and drops the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Support/EngineTest.h"

namespace {

class ApplicationTest : public EngineTesting::EngineTest {};

TEST_F(ApplicationTest, LinksGoToThePlatformsHandlerAndAreRecordedUntilReset) {
    Engine::Application::OpenURL("https://example.com/a"); // headless: recorded only
    std::vector<std::string> handed;
    Engine::Application::SetOpenURLHandler([&](std::string url) { handed.push_back(std::move(url)); });
    Engine::Application::OpenURL("https://example.com/b");
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.com/b"});
    EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));

    Engine::Runtime::Reset();
    EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
    // The handler holds handed by reference, so if it had survived the reset this call would raise
    // the size to 2.
    Engine::Application::OpenURL("https://example.com/c");
    EXPECT_EQ(handed.size(), 1u); // the handler went with the reset
}

} // namespace
