/*
 * Sends taps, drags, typed text and key presses through the UI and checks which object reacts and
 * how often. The tests cover the choice of the object that is hit (order, masks, canvas groups),
 * the line between a click and a drag, and the behaviour of scroll views, toggles, sliders and
 * text fields. Input is injected through the fixture's helpers and takes effect as frames run.
 * Listeners capture locals of the test by reference, so those counters must outlive the widget's
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/PointerClickTrigger.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Testing::UiFixture;

class InputTest : public UiFixture {
protected:
    // Creates a button that adds one to `clicks` per click. The counter is held by reference and
    // must live as long as the button can be clicked. The name also serves as the label and as the
    // last part of the path used by ClickPath.
    Button& CountingButton(Engine::Transform& parent, const char* name, int& clicks,
                           Vector2 size = Vector2(300, 120)) {
        auto& button = UiFactory::CreateButton(parent, name, name, size);
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(InputTest, TapClicksAButton) {
    int clicks = 0;
    CountingButton(Root(), "Buy", clicks);
    ASSERT_TRUE(ClickPath("Canvas/Buy"));
    EXPECT_EQ(clicks, 1);
    // A tap on the label inside the button clicks the button as well.
    ASSERT_TRUE(ClickPath("Canvas/Buy/Label"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, ASecondEventSystemDoesNotClickAgain) {
    int clicks = 0;
    CountingButton(Root(), "Buy", clicks);
    // Two event systems could both process the same tap; the click still has to be raised once.
    GameObject::Create("SecondEventSystem")->AddComponent<EventSystem>();
    ASSERT_TRUE(ClickPath("Canvas/Buy"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ButtonUnderANonInteractableGroupIgnoresTaps) {
    auto& panel = UiFactory::CreateRect(Root(), "Panel", Vector2(800, 800));
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    int clicks = 0;
    auto& button = CountingButton(panel, "Buy", clicks);
    // The group sits on the parent, so the button itself is never changed: its state comes from
    // the hierarchy above it. Switching the group back on restores the clicks.
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    Tap(ScreenCenter(*button.GetRectTransform()));
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    Tap(ScreenCenter(*button.GetRectTransform()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, GroupThatBlocksNoRaycastsLetsTapsThrough) {
    int below = 0;
    int above = 0;
    auto& under = CountingButton(Root(), "Under", below);
    auto& overlay = UiFactory::CreateRect(Root(), "Overlay", Vector2(1080, 1920));
    CountingButton(overlay, "Over", above);
    // "Over" lies exactly on "Under" and is the later one in the hierarchy, so it would take the
    // tap if its group blocked raycasts.
    overlay.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap(ScreenCenter(*under.GetRectTransform()));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
}

TEST_F(InputTest, TopmostOfTwoOverlappingButtonsGetsTheClick) {
    int back = 0;
    int front = 0;
    CountingButton(Root(), "Back", back);
    CountingButton(Root(), "Front", front);  // later sibling: drawn on top
    Tap(Vector2(540, 960));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    // A canvas with a higher sorting order is on top of hierarchy order.
    auto& popup = UiFactory::CreateCanvas("Popup", 10);
    int popupClicks = 0;
    CountingButton(*popup.GetRectTransform(), "Close", popupClicks);
    LayOut();
    Tap(Vector2(540, 960));
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(front, 1);
    // With order -1 the popup drops behind the first canvas, and the same point hits "Front"
    // again.
    popup.SetSortingOrder(-1);
    Tap(Vector2(540, 960));
    EXPECT_EQ(front, 2);
}

TEST_F(InputTest, MaskClipsHitsToItsRectangle) {
    auto& window = UiFactory::CreateImage(Root(), "Window", Vector2(200, 200));
    window.GetGameObject().AddComponent<Mask>();
    int clicks = 0;
    // The button is 800 wide and spans x 140 to 940, while its 200 wide parent lets through 440 to
    // 640. The tap at 840 is therefore on the button but clipped, and the one at 540 passes.
    auto& wide = CountingButton(window.GetTransform(), "Wide", clicks, Vector2(800, 100));
    (void)wide;
    Tap(Vector2(540 + 300, 960));  // on the button, outside the mask
    EXPECT_EQ(clicks, 0);
    Tap(Vector2(540, 960));
    EXPECT_EQ(clicks, 1);
}

// Records what a draggable object is told.
class DragProbe : public UIBehaviour,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerClickHandler {
public:
    // Keeps the press position, not the current one: by the time a drag begins the pointer has
    // already moved past the threshold.
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        press = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        // Overwritten on each call, so after the drag it holds the last position reported.
        last = e.position;
    }
    void OnEndDrag(PointerEventData& /*e*/) override { ++ends; }
    void OnPointerClick(PointerEventData& /*e*/) override { ++clicks; }
    int begins = 0;
    int drags = 0;
    int ends = 0;
    int clicks = 0;
    Vector2 press;
    Vector2 last;
};

TEST_F(InputTest, DragPastTheThresholdStartsADragAndCancelsTheClick) {
    auto& tile = UiFactory::CreateImage(Root(), "Tile", Vector2(200, 200));
    auto& probe = tile.GetGameObject().AddComponent<DragProbe>();
    // A short wobble stays a tap.
    Drag(Vector2(540, 960), Vector2(544, 963), 2);
    // The pointer moved by 4 and 3, a distance of 5 pixels, which is still within the threshold.
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(probe.begins, 0);
    // A long move is a drag with the press and current positions, and no click.
    Drag(Vector2(540, 960), Vector2(700, 960), 4);
    // Still the one click of the wobble: the release that ends a drag must not count as a click.
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(probe.begins, 1);
    EXPECT_EQ(probe.ends, 1);
    // The exact number of drag calls depends on the step at which the threshold is passed, so only
    // a lower bound is checked.
    EXPECT_GE(probe.drags, 1);
    EXPECT_EQ(probe.press, Vector2(540, 960));
    EXPECT_EQ(probe.last, Vector2(700, 960));
}

TEST_F(InputTest, ButtonInsideAScrollViewIsNotClickedByAScroll) {
    auto& scroll = UiFactory::CreateScrollView(Root(), "List", Vector2(600, 800));
    scroll.Content()->SetSizeDelta(Vector2(0, 3000));
    int clicks = 0;
    auto& button = CountingButton(*scroll.Content(), "Item", clicks);
    // Anchored to the top centre of the content, 200 below its top edge, so the button is in view
    // before any scrolling.
    button.GetRectTransform()->SetAnchors(Vector2(0.5F, 1), Vector2(0.5F, 1));
    button.GetRectTransform()->SetAnchoredPosition(Vector2(0, -200));
    LayOut();
    // Taken before the drag, because the button moves along with the content.
    const Vector2 at = ScreenCenter(*button.GetRectTransform());
    // Press and release both happen with the button under the finger; it is the distance moved
    // that makes this a scroll.
    Drag(at, at + Vector2(0, 300), 5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ScrollRectMovesItsContentByTheDragDistance) {
    auto& scroll = UiFactory::CreateScrollView(Root(), "List", Vector2(600, 800));
    // Inertia would carry the content on after the release and make the exact distances below
    // wrong.
    scroll.SetInertia(false);
    scroll.Content()->SetSizeDelta(Vector2(0, 3000));
    LayOut();
    const float before = scroll.Content()->AnchoredPosition().y;
    // 1 is the top of the content and 0 its end, so a new scroll view starts at 1.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0F);
    Drag(Vector2(540, 800), Vector2(540, 1100), 6);
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y - before, 300.0F);
    RunFrames(3);  // without inertia it stays where the finger left it
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y - before, 300.0F);
    // Content of 3000 in a view of 800 can travel 2200. A move of 300 lowers the position by 300 /
    // 2200, to about 0.864.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0F - 300.0F / 2200.0F, 1e-4);
}

TEST_F(InputTest, ScrollRectSpringsBackPastItsEnd) {
    auto& scroll = UiFactory::CreateScrollView(Root(), "List", Vector2(600, 800));
    // Inertia and the spring keep their defaults here, as the return to the edge after the release
    // is what is tested.
    scroll.Content()->SetSizeDelta(Vector2(0, 3000));
    LayOut();
    const float top = scroll.Content()->AnchoredPosition().y;
    Drag(Vector2(540, 1100), Vector2(540, 800), 6);  // pulls the top of the content down into view
    EXPECT_LT(scroll.Content()->AnchoredPosition().y, top);
    EXPECT_GT(scroll.Content()->AnchoredPosition().y, top - 300.0F);  // the pull is damped
    // 120 frames of 16 ms are 1.92 s, time enough for the spring to settle; the check still allows
    // half a unit.
    RunFrames(120);
    EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, top, 0.5F);
}

TEST_F(InputTest, ScrollRectNormalizedPositionMovesContent) {
    auto& scroll = UiFactory::CreateScrollView(Root(), "List", Vector2(600, 800));
    scroll.Content()->SetSizeDelta(Vector2(0, 2800));
    LayOut();
    scroll.SetVerticalNormalizedPosition(0.0F);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0F, 1e-4);
    scroll.SetVerticalNormalizedPosition(0.5F);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5F, 1e-4);
    // 2800 less the 800 of the view leaves 2000 to travel, and half of that is 1000.
    EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, 1000.0F, 0.01F);
}

TEST_F(InputTest, TogglesInAGroupAreExclusive) {
    auto& groupObject = UiFactory::CreateRect(Root(), "Tabs", Vector2(600, 100));
    auto& group = groupObject.GetGameObject().AddComponent<ToggleGroup>();
    auto& a = UiFactory::CreateToggle(groupObject, "A");
    auto& b = UiFactory::CreateToggle(groupObject, "B");
    a.GetRectTransform()->SetAnchoredPosition(Vector2(-200, 0));
    b.GetRectTransform()->SetAnchoredPosition(Vector2(200, 0));
    a.SetGroup(&group);
    b.SetGroup(&group);
    // Switched on before the listener is added, so `aChanges` starts with what the tap on B
    // causes.
    a.SetIsOn(true);
    std::vector<bool> aChanges;
    a.OnValueChanged().AddListener([&](bool on) { aChanges.push_back(on); });
    ASSERT_TRUE(ClickPath("Canvas/Tabs/B"));
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // One entry: A is told that it went off because B went on, although A itself was not touched.
    EXPECT_EQ(aChanges, std::vector<bool>{false});
    // Tapping the one that is on keeps it on: the group may not be empty.
    ASSERT_TRUE(ClickPath("Canvas/Tabs/B"));
    EXPECT_TRUE(b.IsOn());
    // Without notification nothing is raised.
    a.SetIsOnWithoutNotify(true);
    // A is on again without a new entry, yet the group still switches B off, so exclusiveness does
    // not depend on the notification.
    EXPECT_EQ(aChanges.size(), 1U);
    EXPECT_FALSE(b.IsOn());
    EXPECT_FALSE(b.GetGraphic()->Enabled());
}

TEST_F(InputTest, SliderFollowsThePointer) {
    auto& slider = UiFactory::CreateSlider(Root(), "Volume", Vector2(600, 40));
    float seen = -1;
    slider.OnValueChanged().AddListener([&](float v) { seen = v; });
    // The slider spans x 240..840; a press at 390 is a quarter in.
    Tap(Vector2(390, 960));
    EXPECT_NEAR(slider.Value(), 0.25F, 1e-4);
    EXPECT_NEAR(seen, 0.25F, 1e-4);
    // The drag ends at 1000, beyond the slider's right end at 840, and the value stops at its
    // maximum.
    Drag(Vector2(390, 960), Vector2(1000, 960), 3);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0F);
    // The fill is drawn by moving its right anchor to the normalized value, so a full slider has
    // the anchor at 1.
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMax().x, 1.0F);
    slider.SetWholeNumbers(true);
    // Must come before the value is set: with the old maximum of 1 the 3.6 would be cut down
    // before rounding could give 4.
    slider.SetMaxValue(10);
    slider.SetValue(3.6F);
    EXPECT_FLOAT_EQ(slider.Value(), 4.0F);
}

TEST_F(InputTest, InputFieldTakesTypedTextUpToItsLimitAndSubmits) {
    auto& field = UiFactory::CreateInputField(Root(), "Name", "Your name");
    // The limit counts characters and not bytes: "Héllo" is five characters but six bytes in
    // UTF-8, and it fits whole.
    field.SetCharacterLimit(5);
    std::string submitted;
    field.OnSubmitEvent().AddListener([&](const std::string& text) { submitted = text; });
    ASSERT_TRUE(ClickPath("Canvas/Name"));
    EXPECT_TRUE(field.IsFocused());
    Input::InjectText("Héllo world");
    RunFrame();
    EXPECT_EQ(field.GetText(), "Héllo");
    PressKey(Engine::KeyCode::Backspace);
    // Backspace removes the single character before the caret, which stands at the end after
    // typing.
    EXPECT_EQ(field.GetText(), "Héll");
    PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(submitted, "Héll");
    // Return both submits the text and ends the editing.
    EXPECT_FALSE(field.IsFocused());
    // The field still holds text, so the placeholder stays hidden after the focus is lost.
    EXPECT_FALSE(field.Placeholder()->Enabled());
}

TEST_F(InputTest, InputFieldReportsItsSelectionAndTheDeselectionByATapElsewhere) {
    auto& field = UiFactory::CreateInputField(Root(), "Name");
    // Moves the field's centre to y 1260 on the screen, well clear of the later tap at y 100.
    field.GetRectTransform()->SetAnchoredPosition(Engine::Vector2(0, 300));
    std::vector<std::string> seen;
    field.OnSelectEvent().AddListener([&](const std::string& text) { seen.push_back("select " + text); });
    field.OnDeselectEvent().AddListener([&](const std::string& text) { seen.push_back("deselect " + text); });
    ASSERT_TRUE(ClickPath("Canvas/Name"));
    Input::InjectText("Ann");
    RunFrame();
    Tap(Engine::Vector2(540, 100));
    // Both events carry the text at their own moment: empty when the field is selected, "Ann" when
    // it is left.
    EXPECT_EQ(seen, (std::vector<std::string>{"select ", "deselect Ann"}));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputTest, NumberFieldRefusesLetters) {
    auto& field = UiFactory::CreateInputField(Root(), "Amount");
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.SetText("-12a3");
    // The letter is dropped on its own; the digits around it and the leading sign stay.
    EXPECT_EQ(field.GetText(), "-123");
}

TEST_F(InputTest, ClickAsyncCompletesOnTheNextClickAndCancelsWithTheButton) {
    int ignored = 0;
    auto& button = CountingButton(Root(), "Ok", ignored);
    // The task waits for the next click, so it must be requested before the tap; an earlier click
    // would not complete it.
    auto task = button.OnClickAsync(Async::CancellationToken::None());
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(ClickPath("Canvas/Ok"));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    auto pending = button.OnClickAsync(Async::CancellationToken::None());
    // The second task has no click to wait for any more. Destroying its button cancels it, so an
    // awaiting caller is not left hanging; a frame is run before the check.
    Engine::Object::Destroy(&button.GetGameObject());
    RunFrame();
    EXPECT_TRUE(pending.IsCanceled());
}

// A button that hides itself (opening another screen) still lets the object's other click handlers have
// the click they were found for.
TEST_F(InputTest, AButtonThatHidesItselfLeavesTheClickToItsObjectsOtherHandlers) {
    int clicks = 0;
    auto& button = CountingButton(Root(), "Open", clicks);
    // Added after the counting listener, so the click is counted first and the object is hidden
    // while the same click is still being handed out.
    button.OnClick().AddListener([&button] { button.GetGameObject().SetActive(false); });
    auto& trigger = button.GetGameObject().AddComponent<PointerClickTrigger>();
    // Waits on a different component of the same object. It completes only if that handler is
    // still called after the button has deactivated the object.
    auto triggered = trigger.OnPointerClickAsync(Async::CancellationToken::None());
    ASSERT_TRUE(ClickPath("Canvas/Open"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(triggered.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Platform::Ui
