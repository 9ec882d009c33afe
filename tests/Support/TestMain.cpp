#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Log.h"

namespace {

// Fails a test that leaves engine objects alive once its fixture is gone, naming their types, so
// a reference cycle shows in the ordinary suite and not only under the leak sanitizer.
class LiveObjectCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        _before = Engine::EngineObject::LiveCount();
        _firstId = Engine::EngineObject::NextInstanceId();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::size_t after = Engine::EngineObject::LiveCount();
        if (after <= _before) return;
        std::string survivors;
        for (const std::string& name : Engine::EngineObject::LiveTypeNames(_firstId)) survivors += "\n  " + name;
        ADD_FAILURE() << after - _before << " engine object(s) outlived the test (made by it and alive:" << survivors << ")";
    }

private:
    std::size_t _before = 0;
    std::uint64_t _firstId = 0;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through a capture; keep the console quiet.
    Engine::Log::SetConsoleEnabled(false);
    Engine::EngineObject::SetTracking(true);
    // Appended after the printer, so its end-of-test failure is reported before the printer's
    // end-of-test line (end events reach the listeners last first).
    ::testing::UnitTest::GetInstance()->listeners().Append(new LiveObjectCheck());
    return RUN_ALL_TESTS();
}
