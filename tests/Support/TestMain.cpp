#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through a capture; keep the console quiet.
    Engine::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
