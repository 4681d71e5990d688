/*
 * Checks the advertisement popup on its own, without a container: its buttons, its background and
 * what it leaves in the popup queue. The fixture builds the popup under the screen root and passes
 * it the back button and a popup controller directly. Each case presents the popup, acts on it and
 * waits for the presenting task to finish.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesAdvertisementPopupPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

class InvitesAdvertisementPopupTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Kept inactive: the test reads the queue rather than letting the layer show what is queued.
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        layer->SetActive(false);
        popups = &layer->AddComponent<Quillmoor::UI::UIController>();
        popup = &InvitesAdvertisementPopupPresenter::Build(Root());
        // Hidden before it is first presented, so that finding it active later proves that Present
        // showed it.
        popup->GetGameObject().SetActive(false);
        // The base class is named explicitly because the popup's own Setup hides the inherited
        // one. Both are called before the first Present.
        popup->PresentableBase::Setup(backButton);
        // The game object owns the controller, so the popup is given a pointer that does not
        // delete it.
        popup->Setup(Platform::Di::NonOwning(popups));
    }

    // Keeps the queue's order and any duplicates, so a second queueing would show up in the
    // comparison.
    [[nodiscard]] std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& entry : popups->QueuedPopups()) {
            names.push_back(entry.PopupName);
        }
        return names;
    }

    Quillmoor::UI::UIController* popups = nullptr;
    InvitesAdvertisementPopupPresenter* popup = nullptr;
};

TEST_F(InvitesAdvertisementPopupTest, OnlyTheInviteButtonQueuesTheFriendsWindowAndEveryWayCloses) {
    struct Case {
        std::string how;
        std::function<void()> act;
        std::vector<std::string> queued;
    };
    // The order matters: "invite" runs first, and the later cases expect exactly its one entry.
    // Had closing queued the window as well, they would find two.
    const std::vector<Case> cases = {
        {"invite",
         [&] { ClickPath(Platform::Ui::UiPath::Of(popup->InviteFriendButton->GetGameObject())); },
         {"FriendsPopup"}},
        // The queue keeps what the invite button queued; closing adds nothing.
        {"close",
         [&] { ClickPath(Platform::Ui::UiPath::Of(popup->CloseButton->GetGameObject())); },
         {"FriendsPopup"}},
        {"background", [&] { Tap(Platform::Engine::Vector2(40, 40)); }, {"FriendsPopup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Presented with an empty argument. The task finishes when the popup closes.
        const auto shown = popup->Present(std::any());
        // Gives the popup time to open before it is tapped.
        RunFrames(30);
        ASSERT_TRUE(popup->GetGameObject().ActiveSelf());
        c.act();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
        EXPECT_EQ(Queued(), c.queued);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
