/*
 * Runs the forced crash of each listed category in a child process and expects that process to
 * die.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Utils.h"

namespace Platform::Engine {
namespace {

struct CrashCase {
    ForcedCrashCategory kind;
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
};

class ForceCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(ForceCrashTest, EndsTheProcess) {
    // The threadsafe style starts the test binary afresh for the child instead of continuing from
    // a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Utils::ForceCrash(GetParam().kind), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ForceCrashTest,
                         ::testing::Values(CrashCase{ForcedCrashCategory::FatalError, "FatalError"},
                                           CrashCase{ForcedCrashCategory::Abort, "Abort"},
                                           CrashCase{ForcedCrashCategory::AccessViolation, "AccessViolation"},
                                           CrashCase{ForcedCrashCategory::PureVirtualFunction,
                                                     "PureVirtualFunction"}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Platform::Engine
