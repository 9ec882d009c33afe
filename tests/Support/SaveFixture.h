#pragma once

#include <string>

#include "Support/EngineTest.h"
#include "Support/MainLoopPump.h"
#include "Support/TempFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"

namespace EngineTesting {

// An engine test whose persistent data folder is a fresh temporary folder and whose save key
// text is set; Run pumps the main loop until a task ends and gives its result.
class SaveFixture : public EngineTest {
protected:
    static constexpr const char* KEY_TEXT = "0123456789abcdefghijklmnopqrstuv";

    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
        Modules::SaveSystem::AesEncryptionUtils::SetKeyText(KEY_TEXT);
    }
    void TearDown() override {
        Engine::FileSystem::Reset();
        Modules::SaveSystem::AesEncryptionUtils::ResetKeyText();
        EngineTest::TearDown();
    }

    template <class T>
    T Run(Engine::Task<T> task) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsDone(); })) << "the task did not finish";
        return task.Result();
    }

    std::string DataFile(const std::string& name) const { return folder.File(name); }

    TestSupport::TempFolder folder;
};

} // namespace EngineTesting
