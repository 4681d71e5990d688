/*
 * Tests how popups are installed from registered templates into the "Popups" object, and what
 * happens when a popup is already there, missing, forced or cancelled. A test registers templates,
 * starts an install and runs a few frames, because loading finishes over frames and not in the
 * call. It then compares the names under "Popups", the log and the task that announces the
 * install. The generic popup is kept apart: the UI controller holds it, it doesn't appear under
 * "Popups", and it outlives a change of scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "PopupTestSupport.h"
#include "Quillmoor/UI/Core/AndroidBackButton/ExitPopupPresentable.h"
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"
#include "Quillmoor/UI/Core/PopupTemplates.h"
#include "Quillmoor/UI/Core/PopupsController.h"

namespace Tarnwick::Quillmoor::UI::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Resources;
using Tarnwick::UI::PopupsController;

// Looked up in the log, so it has to stay in step with the controller's wording.
constexpr const char* AlreadyThere = "Tried to install a popup that already exits. Use existing popup.";

class PopupsControllerTest : public PopupFixture {
protected:
    void TearDown() override {
        // Templates are registered statically, so without this they would still be there for the
        // next test.
        Resources::Clear();
        PopupFixture::TearDown();
    }

    // The popups under "Popups", in sibling order, with whether each is active.
    std::vector<std::string> Installed() const {
        std::vector<std::string> names;
        const auto& children = popups->GetTransform();
        for (int index = 0; index < children.ChildCount(); ++index) {
            const GameObject& child = children.GetChild(index)->GetGameObject();
            // The suffix makes an active popup differ from a plain expected name, so comparing
            // names also proves that the popups are inactive.
            names.push_back(child.Name() + (child.ActiveSelf() ? " (active)" : ""));
        }
        // Sorting lets expectations list names alphabetically, whatever order the loads finish in.
        // Duplicates are kept, so two popups of one name give two entries.
        std::sort(names.begin(), names.end());
        return names;
    }
    void InstallAll(PopupsController& installer, Platform::Async::CancellationToken ct = {}) {
        // The task is kept in a member so that a test can check how the install ended, as the one
        // without a generic popup does.
        installing_ = installer.InstantiateAllAsync(ct);
        RunFrames(3);
    }

    void SetUp() override {
        PopupFixture::SetUp();
        // The controller is built on ui, which exists only after the base set-up.
        controller = std::make_unique<PopupsController>(ui);
    }

    std::unique_ptr<PopupsController> controller;
    Platform::Async::Task<> installing_;
};

TEST_F(PopupsControllerTest, AFirstStartInstallsTheTemplatePopupsInactiveAndTellsTheyAreInstalled) {
    PopupTemplates::Register();
    // The task is taken before the install to show that a waiter who came early is told too.
    const auto installed = ui->PopupsInstalledTask();
    EXPECT_FALSE(installed.IsCompleted());

    InstallAll(*controller);

    EXPECT_EQ(Installed(),
              (std::vector<std::string>{"ExitPopup", "GenericRewardingPopup", "InviteFriendsPopup"}));
    ASSERT_TRUE(installed.IsCompleted());
    EXPECT_TRUE(installed.Result());
    // The generic popup is missing from the list above because it is reached through the UI
    // controller instead.
    ASSERT_NE(ui->GenericPopupInstance(), nullptr);
    EXPECT_FALSE(ui->GenericPopupInstance()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->IsAnyPopupActive());
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(PopupsControllerTest, APopupTheSceneAlreadyHasIsKeptAloneUnlessForced) {
    PopupTemplates::Register();
    // A bare object with no popup component: the name alone makes it count as already there.
    AddPopup("ExitPopup");

    InstallAll(*controller);
    EXPECT_EQ(Logs().Count(LogType::Warning, AlreadyThere), 1);
    EXPECT_EQ(Installed(),
              (std::vector<std::string>{"ExitPopup", "GenericRewardingPopup", "InviteFriendsPopup"}));
    // Still no component, so the scene's own object was kept and not replaced by a copy of the
    // template.
    EXPECT_EQ(ui->GetPopup("ExitPopup").GetComponent<UI::AndroidBackButton::ExitPopupPresentable>(), nullptr);

    // The last argument forces the install, which adds a second popup of the same name beside the
    // first and doesn't replace it.
    const auto forced = controller->InstantiateAsync(PopupTemplates::ExitPopup, {}, true);
    RunFrames(2);
    EXPECT_EQ(Installed(), (std::vector<std::string>{"ExitPopup", "ExitPopup", "GenericRewardingPopup",
                                                     "InviteFriendsPopup"}));
}

TEST_F(PopupsControllerTest, APathWithNothingIsLoggedAndTheOthersAreStillInstalled) {
    // InviteFriendsPopup is left out on purpose, so the full install meets one path with no
    // template.
    Resources::RegisterTemplate(PopupTemplates::GenericPopup, &PopupTemplates::BuildGenericPopup);
    Resources::RegisterTemplate(PopupTemplates::ExitPopup, &PopupTemplates::BuildExitPopup);
    Resources::RegisterTemplate(PopupTemplates::GenericRewardingPopup, &PopupTemplates::BuildLayoutRoot);

    InstallAll(*controller);
    const auto missing = controller->InstantiateAsync("Prefabs/UI/Popups/Missing", {});
    RunFrames(2);

    // A path with nothing behind it ends in a logged exception, not a faulted task, so one missing
    // popup can't stop the others.
    EXPECT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(Logs().Count(LogType::Exception, "NRE with resourcePath: \"Prefabs/UI/Popups/Missing\""), 1);
    EXPECT_EQ(
        Logs().Count(LogType::Exception, "NRE with resourcePath: \"Prefabs/UI/Popups/InviteFriendsPopup\""),
        1);
    EXPECT_EQ(Installed(), (std::vector<std::string>{"ExitPopup", "GenericRewardingPopup"}));
    EXPECT_TRUE(ui->PopupsInstalledTask().IsCompleted());
}

TEST_F(PopupsControllerTest, WithoutTheGenericPopupNothingIsInstalled) {
    Resources::RegisterTemplate(PopupTemplates::ExitPopup, &PopupTemplates::BuildExitPopup);

    InstallAll(*controller);

    // Unlike the other popups, the generic one is required. Its absence faults the whole install,
    // and ExitPopup is not installed although its template is registered.
    EXPECT_TRUE(installing_.IsFaulted());
    EXPECT_TRUE(Installed().empty());
    EXPECT_FALSE(ui->PopupsInstalledTask().IsCompleted());
}

TEST_F(PopupsControllerTest, ACancelledStartLogsEachPendingLoadAndInstallsNothing) {
    PopupTemplates::Register();
    Platform::Async::CancellationTokenSource start;

    installing_ = controller->InstantiateAllAsync(start.Token());
    // Cancelled before a frame has run, so the loads are still pending. The three log entries
    // match the three popups that a normal start puts under "Popups".
    start.Cancel();
    RunFrames(3);

    EXPECT_TRUE(Installed().empty());
    EXPECT_EQ(Logs().Count(LogType::Exception, "canceled"), 3);
}

TEST_F(PopupsControllerTest, RestartsReuseTheOneGenericPopup) {
    PopupTemplates::Register();
    for (int start = 0; start < 3; ++start) {
        // Each start comes with a fresh main scene.
        Platform::Engine::Object::Destroy(popups);
        // The frame lets the destruction take effect before a new object of the same name is
        // created.
        RunFrame();
        popups = GameObject::Create(UIController::PopupParentName, &GetCanvas().GetTransform());
        // Each start gets a new PopupsController but the same ui, and the generic popup is carried
        // over through that ui.
        PopupsController forStart(ui);
        InstallAll(forStart);
        EXPECT_EQ(Installed().size(), 3U);
    }

    // Passing true includes inactive objects, which is needed because installed popups are
    // inactive. There is one exit popup as well, since the earlier ones went with their scene.
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<GenericPopupPresenter>(true).size(), 1U);
    EXPECT_EQ(
        Platform::Engine::Object::FindObjectsOfType<UI::AndroidBackButton::ExitPopupPresentable>(true).size(),
        1U);
}

TEST_F(PopupsControllerTest, ACopyIsInactiveAndNamedLikeItsTemplateWhichKeepsItsOwnState) {
    for (const bool templateActive : {true, false}) {
        GameObject* popupTemplate = GameObject::Create("Shop");
        popupTemplate->SetActive(templateActive);

        GameObject* copy = PopupsController::InstantiateFromTemplate(&popups->GetTransform(), *popupTemplate);

        // The copy bears the template's plain name, with no clone suffix, so it can be found by
        // that name.
        EXPECT_EQ(copy->Name(), "Shop");
        EXPECT_FALSE(copy->ActiveSelf());
        // The copy comes out inactive either way, but the template must keep the state it had,
        // whether on or off.
        EXPECT_EQ(popupTemplate->ActiveSelf(), templateActive);
        EXPECT_EQ(copy->GetTransform().Parent(), &popups->GetTransform());
    }
}

TEST(PopupNameTest, ThePopupNameIsTheLastSegmentOfItsPath) {
    EXPECT_EQ(PopupsController::GetPopupNameFromResourcePath("Prefabs/UI/Popups/ExitPopup"), "ExitPopup");
    EXPECT_EQ(PopupsController::GetPopupNameFromResourcePath("Exit"), "Exit");
    // Nothing follows the final slash, so the name is empty; a path without a slash is its own
    // name.
    EXPECT_EQ(PopupsController::GetPopupNameFromResourcePath("Prefabs/"), "");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Testing
