/*
 * Checks that the survey stays switched off unless it is installed on purpose with a full set of
 * settings. Two tests look at the application's own installers, first by the names of their rows
 * and then by what they really bind in a parent and a child container. The last one runs the
 * survey's own installer through the fixture and takes its settings away one at a time. The
 * settings are environment variables, so each case sets them before it builds its container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Container.h"
#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/DeepLinking/SurveyRedeemDeepLinkProcessor.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/Gameplay/Survey/SurveyService.h"
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupHandler.h"
#include "Quillmoor/Root/ApplicationContextInstaller.h"
#include "Quillmoor/Root/GameContextInstaller.h"
#include "SurveyFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

// The match is case-sensitive and finds the word at any place in the name.
bool NamesTheSurvey(std::string_view name) {
    return name.find("Survey") != std::string_view::npos;
}

// Whether anything of the survey is bound in the container.
bool BindsTheSurvey(const Platform::Di::Container& container) {
    return container.HasBinding<SurveyController>() || container.HasBinding<SurveyService>() ||
           container.HasBinding<SurveyAggregate>() || container.HasBinding<SurveySettings>() ||
           container.HasBinding<UI::SurveyPopupHandler>() ||
           container.HasBinding<DeepLinking::SurveyRedeemDeepLinkProcessor>();
}

// It adds nothing to the fixture and only gives these tests a suite name of their own.
class SurveyDormancyTest : public Testing::SurveyFixture {};

TEST_F(SurveyDormancyTest, NeitherContextHasASurveyRow) {
    for (const auto& row : Root::ApplicationContextInstaller::Rows()) {
        EXPECT_FALSE(NamesTheSurvey(row.name)) << row.name;
    }
    for (const auto& row : Root::GameContextInstaller::Rows()) {
        EXPECT_FALSE(NamesTheSurvey(row.name)) << row.name;
    }
}

// All settings are present here, so missing settings cannot be the reason why nothing is bound.
TEST_F(SurveyDormancyTest, WhatBothContextsInstallBindsNothingOfTheSurveyEvenWithItsSettingsGiven) {
    SetDeployment();
    auto application = Platform::Di::Container::Create();
    Root::ApplicationContextInstaller applicationRows;
    application->Install(applicationRows);
    EXPECT_FALSE(BindsTheSurvey(*application));
    EXPECT_FALSE(application->IsSignalDeclared<DeepLinking::DeepLinks::SurveyRedeem>());

    auto game = application->CreateSubContainer();
    Root::GameContextInstaller gameRows;
    game->Install(gameRows);
    EXPECT_FALSE(BindsTheSurvey(*game));
    // Resolving is tried as well as asking for the binding, and yields null instead of failing.
    EXPECT_EQ(game->TryResolve<SurveyController>(), nullptr);
    // Installing both contexts must not have reached the loopback service either.
    EXPECT_TRUE(service->Requests().empty());
}

TEST_F(SurveyDormancyTest, WithoutEverySettingTheInstallerBindsNothingAndSaysSo) {
    for (const char* missing : Variables()) {
        SCOPED_TRACE(missing);
        // Restores the variable that the pass before took away, so exactly one is missing each
        // time.
        SetDeployment();
        unsetenv(missing);
        Make();
        EXPECT_FALSE(BindsTheSurvey(*container));
    }
    // One warning for each of the five passes. This is counted before the short key below, whose
    // own log is not checked.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, SurveyInstaller::IncompleteMessage), 5);
    // A cipher key of the wrong length is as good as none.
    SetDeployment();
    // "short" has 5 characters where the fixture's cipher keys have 32. The other four settings
    // stay complete, so only this key can stop the installer.
    setenv(SurveyInstaller::PlayerIdKeyVariable, "short", 1);
    Make();
    EXPECT_FALSE(BindsTheSurvey(*container));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
