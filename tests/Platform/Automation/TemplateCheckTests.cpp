/*
 * Registers small screen templates one at a time, runs TemplateCheck over them and compares the
 * problems it reports. The builders cover references that lead out of a template, buttons covered
 * by later drawing and rects outside the canvas, next to similar layouts that must pass.
 * ProblemsOf does the registering and running, and the table supplies a builder and the expected
 * text. Order matters inside a builder, because objects created later are drawn over earlier
 * siblings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Automation/TemplateCheck.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Automation {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Ui::UiFactory;

// A screen's script: the objects its template wires into it.
class Wired final : public Engine::Component {
public:
    // The reference under test: the builders point it inside the template, outside it, or at an
    // object that is already destroyed.
    Engine::ObjectRef<GameObject> target;
};

// A full-screen root, as the game's screen templates have.
Ui::RectTransform& ScreenRoot(GameObject& root) {
    auto& rect = root.AddComponent<Ui::RectTransform>();
    // The rects in the table are sized against this 1080 x 1920 area.
    rect.SetSizeDelta(Vector2(1080, 1920));
    return rect;
}

class TemplateCheckTest : public Testing::UiFixture {
protected:
    void TearDown() override {
        // Registered builders live in static storage, and one of them captures a test's local
        // variable by reference. Clearing drops them before the fixture's objects go.
        Engine::Resources::Clear();
        UiFixture::TearDown();
    }
    static std::vector<std::string> ProblemsOf(const std::function<void(GameObject&)>& build) {
        // Leftover templates would be checked too, so the registry is emptied first; the count of
        // 1 confirms that the probe was the sole one examined.
        Engine::Resources::Clear();
        Engine::Resources::RegisterTemplate("Screens/Probe", build);
        const auto report = TemplateCheck::Run();
        EXPECT_EQ(report.templates, 1);
        return report.problems;
    }
};

TEST_F(TemplateCheckTest, FindsWhatOnlyShowsOnScreen) {
    // Declared outside the table because a builder captures it by reference. The loop gives it a
    // value before the builder runs, so the lambda sees the current object and not the initial
    // null.
    GameObject* outsider = nullptr;
    const struct {
        const char* name;
        std::function<void(GameObject&)> build;
        const char* problem;  // a part of the one problem expected; null: none
    } cases[] = {
        {"a sound screen",
         [](GameObject& root) {
             ScreenRoot(root);
             auto& panel = UiFactory::CreateImage(root.GetTransform(), "Panel", Vector2(800, 600));
             // The panel is the button's parent and takes no taps itself, so nothing competes with
             // the button.
             panel.SetRaycastTarget(false);
             UiFactory::CreateButton(panel.GetTransform(), "Ok", "OK", Vector2(300, 100));
             root.AddComponent<Wired>().target = &panel.GetGameObject();
         },
         nullptr},
        {"a reference to an object outside the template",
         [&outsider](GameObject& root) {
             ScreenRoot(root);
             root.AddComponent<Wired>().target = outsider;
         },
         "a reference of"},
        {"a reference to an object destroyed while building",
         [](GameObject& root) {
             ScreenRoot(root);
             auto& gone = UiFactory::CreateRect(root.GetTransform(), "Gone");
             root.AddComponent<Wired>().target = &gone.GetGameObject();
             // The object is gone before the build ends, while the reference set one step earlier
             // remains. This must be reported although the target once belonged to the template.
             Engine::Object::DestroyImmediate(&gone.GetGameObject());
         },
         "leads out of the template"},
        {"a button under a picture drawn after it",
         [](GameObject& root) {
             ScreenRoot(root);
             UiFactory::CreateButton(root.GetTransform(), "Buy", "Buy", Vector2(300, 100));
             // The 400 x 200 banner is created after the 300 x 100 button at the same spot, so it
             // hides the whole button from taps.
             UiFactory::CreateImage(root.GetTransform(), "Banner", Vector2(400, 200)).SetRaycastTarget(true);
         },
         "Buy takes taps but something drawn after it covers it"},
        {"a hidden page's button under the shown page: a switched-off canvas is not checked",
         [](GameObject& root) {
             ScreenRoot(root);
             auto& hidden = UiFactory::CreateRect(root.GetTransform(), "HiddenPage", Vector2(800, 600));
             // The page overlaps the shown one completely, but its canvas is disabled, so its
             // button is not on screen and must not count as covered.
             hidden.GetGameObject().AddComponent<Ui::Canvas>().SetEnabled(false);
             UiFactory::CreateButton(hidden.GetTransform(), "Buy", "Buy", Vector2(300, 100));
             UiFactory::CreateImage(root.GetTransform(), "ShownPage", Vector2(800, 600))
                 .SetRaycastTarget(true);
         },
         nullptr},
        {"a full-screen button under a panel: its edges still take taps",
         [](GameObject& root) {
             ScreenRoot(root);
             auto& dimmer = UiFactory::CreateButton(root.GetTransform(), "Dimmer", "", Vector2(1080, 1920));
             dimmer.GetRectTransform()->Stretch();
             // The panel leaves (1080 - 800) / 2 = 140 units free at each side and (1920 - 900) /
             // 2 = 510 above and below. A button that is partly covered, even at its centre, is
             // therefore no problem.
             UiFactory::CreateImage(root.GetTransform(), "Panel", Vector2(800, 900)).SetRaycastTarget(true);
         },
         nullptr},
        {"a label pushed off the canvas",
         [](GameObject& root) {
             ScreenRoot(root);
             // Measured from the centre, the canvas ends at 1920 / 2 = 960, so an 80-high rect at
             // 1200 has no part inside.
             UiFactory::CreateRect(root.GetTransform(), "Far", Vector2(200, 80))
                 .SetAnchoredPosition(Vector2(0, 1200));
         },
         "Far lies outside the canvas"},
        {"scrolled content under a mask",
         [](GameObject& root) {
             ScreenRoot(root);
             auto& view = UiFactory::CreateRect(root.GetTransform(), "View", Vector2(800, 800));
             // The row below sits even further out, at 1500, but under a mask that is normal for a
             // list: content beyond the view is clipped until it is scrolled in.
             view.GetGameObject().AddComponent<Ui::RectMask2D>();
             UiFactory::CreateRect(view, "Row", Vector2(200, 80)).SetAnchoredPosition(Vector2(0, 1500));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        // Each case gets its own outsider, created outside any template and destroyed at the end
        // of the round, so no case sees objects from the one before.
        outsider = GameObject::Create("Outsider");
        const auto problems = ProblemsOf(c.build);
        if (c.problem == nullptr) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems.front());
        } else {
            // Exactly one problem is required, so a layout that trips a second check by accident
            // fails too. Stopping here also protects the front() calls below from an empty list.
            ASSERT_EQ(problems.size(), 1U) << c.name;
            EXPECT_NE(problems.front().find(c.problem), std::string::npos)
                << c.name << ": " << problems.front();
            // Searching backwards from position 0 can match at the very start alone, so this
            // checks that the message begins with the template's path.
            EXPECT_EQ(problems.front().rfind("Screens/Probe: ", 0), 0U) << problems.front();
        }
        Engine::Object::DestroyImmediate(outsider);
    }
}

TEST_F(TemplateCheckTest, ACopyOfTheCheckedScreenDoesNotStayBehind) {
    (void)ProblemsOf([](GameObject& root) {
        ScreenRoot(root);
        UiFactory::CreateButton(root.GetTransform(), "Ok", "OK", Vector2(300, 100));
    });
    // Checking builds the screen for real, so both the holder object and the instantiated copy
    // must be gone afterwards, or later lookups by name could find them.
    EXPECT_EQ(GameObject::Find("TemplateCheck"), nullptr);
    EXPECT_EQ(GameObject::Find("Probe(Clone)"), nullptr);
}

}  // namespace
}  // namespace Platform::Automation
