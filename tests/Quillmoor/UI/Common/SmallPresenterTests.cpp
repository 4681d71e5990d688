/*
 * Tests small UI components one at a time: a counted dot, a skin switcher, objects that hide or
 * destroy themselves, and a link opener. Tests build an object under the fixture's root, call the
 * component or change something it watches, and check the visible result. Components that react in
 * their own update need a frame between cause and check, whereas the dot and the skin switcher act
 * within the call. Objects expected to be destroyed are held through ObjectRef, which can be
 * tested after its object has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/DestroyOnChange.h"
#include "Quillmoor/UI/Common/DestroyOnDisable.h"
#include "Quillmoor/UI/Common/Disabler.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/Common/OpenURL.h"
#include "Quillmoor/UI/Common/Skin.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Ui::Sprite;

class SmallPresenterTest : public Platform::Testing::UiFixture {
protected:
    Platform::Engine::Transform& Parent() { return Root(); }
};

TEST_F(SmallPresenterTest, ACountedDotShowsOnlyForPositiveCountsAndAlwaysWritesTheNumber) {
    auto& dot = GameObject::Create("Dot", &Parent())->AddComponent<NotificationWithCountPresenter>();
    dot.Count = &Platform::Ui::UiFactory::CreateText(dot.GetTransform(), "Count", "");
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // The order matters: the dot goes from shown to hidden, stays hidden for a negative count, and
    // comes back for 1. The last case proves that a hidden dot can still be updated and shown
    // again.
    for (const Case& c :
         {Case{3, true, "3"}, Case{0, false, "0"}, Case{-2, false, "-2"}, Case{1, true, "1"}}) {
        dot.SetNotificationCount(c.count);
        EXPECT_EQ(dot.GetGameObject().ActiveSelf(), c.shown) << c.count;
        EXPECT_EQ(dot.Count->GetText(), c.text);
    }
}

// Adds an image with three skins in a fixed order: red, green, blue. currentName is left as
// created, so the first step starts with no skin chosen.
class SkinTest : public SmallPresenterTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the image is created under its root.
        SmallPresenterTest::SetUp();
        image_ = &Platform::Ui::UiFactory::CreateImage(Parent(), "Offer", {200, 200});
        skin_ = &image_->GetGameObject().AddComponent<Skin>();
        skin_->skins = {{"red", red_}, {"green", green_}, {"blue", blue_}};
    }
    const Platform::Ui::SpritePtr red_ = Sprite::Create("red");
    const Platform::Ui::SpritePtr green_ = Sprite::Create("green");
    const Platform::Ui::SpritePtr blue_ = Sprite::Create("blue");
    Platform::Ui::Image* image_ = nullptr;
    Skin* skin_ = nullptr;
};

TEST_F(SkinTest, NextSkinStartsAfterTheFirstAndWrapsAfterTheLast) {
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
        // With no skin chosen yet the first entry counts as current, so the steps give green,
        // blue, red, green; the third wraps from the end of the list to its start.
        skin_->SetNextSkin();
        shown.push_back(skin_->currentName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"green", "blue", "red", "green"}));
    EXPECT_EQ(image_->GetSprite(), green_);
    EXPECT_TRUE(image_->Enabled());
}

TEST_F(SkinTest, ANameNoEntryHasDisablesTheImageAndNextStartsFromTheFirst) {
    // The unknown name is kept in currentName although no entry matches. The image is disabled and
    // its sprite cleared, so the previous skin does not stay on screen.
    skin_->SetGraphic("purple");
    EXPECT_FALSE(image_->Enabled());
    EXPECT_EQ(image_->GetSprite(), nullptr);
    EXPECT_EQ(skin_->currentName, "purple");

    // A name that is not in the list is treated like the first entry, so the next skin is the
    // second, green, and the image is enabled again.
    skin_->SetNextSkin();
    EXPECT_EQ(skin_->currentName, "green");
    EXPECT_TRUE(image_->Enabled());

    // With no entries there is nothing to step to; the call must return without changing the name.
    skin_->skins.clear();
    skin_->SetNextSkin();
    EXPECT_EQ(skin_->currentName, "green");
}

TEST_F(SmallPresenterTest, ADisablerHidesItsObjectInTheFrameThePointerIsReleased) {
    auto& disabler = GameObject::Create("Tooltip", &Parent())->AddComponent<Disabler>();
    // A press alone leaves the object active; the frame that handles the release hides it.
    Platform::Engine::Input::InjectPointerDown({10, 10});
    RunFrame();
    EXPECT_TRUE(disabler.GetGameObject().ActiveSelf());

    Platform::Engine::Input::InjectPointerUp({10, 10});
    RunFrame();
    EXPECT_FALSE(disabler.GetGameObject().ActiveSelf());
}

TEST_F(SmallPresenterTest, DestroyOnChangeGoesWhenTheLinkedObjectChangesInAnyWatchedWay) {
    const auto sprite = Sprite::Create("Icons/Gift");
    struct Case {
        const char* change;
        void (*apply)(Platform::Ui::Image& target);
    };
    // The "nothing" case is the control: without it, a marker that destroyed itself regardless of
    // its target would pass the others. The lambdas capture nothing, so they fit the plain
    // function pointer in Case.
    const std::vector<Case> cases{
        {"nothing", [](Platform::Ui::Image&) {}},
        {"hidden", [](Platform::Ui::Image& target) { target.GetGameObject().SetActive(false); }},
        {"sprite", [](Platform::Ui::Image& target) { target.SetSprite(Sprite::Create("Icons/Chest")); }},
        {"image off", [](Platform::Ui::Image& target) { target.SetEnabled(false); }},
        {"destroyed",
         [](Platform::Ui::Image& target) { Platform::Engine::Object::Destroy(&target.GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto& target = Platform::Ui::UiFactory::CreateImage(Parent(), "Target", {50, 50}, {}, sprite);
        // Held as an ObjectRef because the marker is expected to go; a raw pointer would dangle
        // and could not be tested afterwards.
        ObjectRef<GameObject> marker = GameObject::Create("Marker", &Parent());
        marker->AddComponent<DestroyOnChange>().LinkToObject(target.GetGameObject());
        // One frame with the target unchanged, so that the marker is shown to survive until the
        // change is applied.
        RunFrame();
        ASSERT_TRUE(marker);

        c.apply(target);
        // Leaves one frame to notice the change and another for the destruction to take effect.
        RunFrames(2);

        EXPECT_EQ(static_cast<bool>(marker), std::string(c.change) == "nothing");
    }
}

TEST_F(SmallPresenterTest, DestroyOnDisableGoesWhenItsObjectStopsBeingActive) {
    GameObject* panel = GameObject::Create("Panel", &Parent());
    ObjectRef<GameObject> flash = GameObject::Create("Flash", &panel->GetTransform());
    flash->AddComponent<DestroyOnDisable>();
    RunFrame();
    ASSERT_TRUE(flash);

    // The parent is switched off, not the object itself. Its own active flag stays on, so the
    // component has to react to being inactive in the hierarchy.
    panel->SetActive(false);
    RunFrame();

    EXPECT_FALSE(flash);
}

TEST_F(SmallPresenterTest, OpenUrlHandsLinksToThePlatformWhichRefusesOtherSchemes) {
    std::vector<std::string> opened;
    // The subscription is held in a variable for the whole test so that the callback stays
    // connected; it captures the local list by reference.
    const auto subscription = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
        [&](const std::string& url) { opened.push_back(url); });
    auto& opener = GameObject::Create("Opener", &Parent())->AddComponent<OpenURL>();
    auto& label = Platform::Ui::UiFactory::CreateText(
        Parent(), "Terms", "<link=\"https://example.org/terms\">Terms of use</link>", 40, {600, 80});
    LayOut();

    // A scheme the platform refuses: no opened event arrives, and the warning counted at the end
    // is the trace it leaves.
    opener.OpenLink("file:///etc/passwd");
    // The first letters of the label, at its top left.
    const auto bounds = ScreenRect(*label.GetComponent<Platform::Ui::RectTransform>());
    // Screen y grows upwards, so the top edge is y + height. Ten pixels in from the left and down
    // from the top lands on the linked text.
    Platform::Engine::Input::InjectPointerMove({bounds.x + 10, bounds.y + bounds.height - 10});
    RunFrame();
    opener.OpenLinkInText(label);
    // Far from the label there is no link under the pointer, so the second call opens nothing and
    // the list keeps one entry. The frame after each move lets the new pointer position take
    // effect.
    Platform::Engine::Input::InjectPointerMove({1, 1});
    RunFrame();
    opener.OpenLinkInText(label);

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms"}));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "file:///etc/passwd"), 1);
}

}  // namespace
