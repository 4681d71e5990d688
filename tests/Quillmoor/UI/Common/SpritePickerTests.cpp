/*
 * Drives a sprite picker screen the way a player would and checks what its caller receives. The
 * fixture registers a template that builds the screen from a small catalog. Open shows it with a
 * handle that carries the current selection, and the result comes back through that same handle.
 * Clicking an entry only moves the frame; the choice is delivered by the confirm button. Leaving
 * any other way gives none, and cancelling the caller's token gives no result at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../UIRootTestSupport.h"
#include "Common/Option/Option.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerTemplate.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIHandleBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootBase.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Common::Option;

// Adds nothing to the base and only fixes the result type, so that the root and the tests can name
// one handle.
class PickerHandle final : public SpritePickerUIHandleBase<SpritePickerUIRootResult> {};

// A picker that records, for every entry as it is announced, what the entry shows at that moment.
class PickerRoot final : public SpritePickerUIRootBase<PickerHandle, SpritePickerUIRootResult> {
public:
    static constexpr std::string_view TypeName = "PickerRoot";

    // A declared copy constructor suppresses the implicit default one, so both are spelled out.
    PickerRoot() = default;
    PickerRoot(const PickerRoot&) = default;

    // Static because the screen object is made inside ShowUI, out of reach of the test before its
    // entries appear. It points at the fixture's vector, so it must be set before opening and
    // reset before the fixture is gone.
    static inline std::vector<std::string>* announced = nullptr;

protected:
    // Subscribes before calling the base Init, so that an entry announced during that call is not
    // missed.
    void Init() override {
        *created_ = SpritePickerPresenter->OnEntryCreated().Subscribe(
            [](const SpriteCatalog::KeyValuePair& pair, Platform::Engine::GameObject& object,
               SpritePickerEntryPresenter& entry) {
                if (announced != nullptr) {
                    // Joins the object name, the sprite on display, the frame state and the sprite
                    // from the catalog, as in "Entry_Avatar02 Faces/02 framed Faces/02". The two
                    // sprite keys agree only if the image was already set at the announcement.
                    announced->push_back(object.Name() + " " + entry.Image->GetSprite()->Key() + " " +
                                         (entry.SelectorImage->Enabled() ? "framed" : "plain") + " " +
                                         pair.second->Key());
                }
            });
        SpritePickerUIRootBase::Init();
    }

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> created_;
};

std::shared_ptr<SpriteCatalog> EightFaces() {
    std::vector<SpriteCatalog::Entry> entries;
    for (int index = 1; index <= 8; ++index) {
        // The single leading zero gives two digits only up to 9; a tenth face would become "010".
        const std::string number = "0" + std::to_string(index);
        entries.push_back({"Avatar" + number, Platform::Ui::Sprite::Create("Faces/" + number)});
    }
    // A repeated key shows once, as its first entry.
    entries.push_back({"Avatar03", Platform::Ui::Sprite::Create("Faces/other")});
    return SpriteCatalog::Create(std::move(entries), Platform::Ui::Sprite::Create("Icons/Avatar"));
}

// Click appends "Entry_" and the key to this path, so the trailing slash is needed. ShowUI opens a
// copy of the template, hence "(Clone)".
constexpr const char* Grid = "PickerRoot(Clone)/Content/Grid/";

class SpritePickerTest : public Tarnwick::UI::Testing::UIRootFixture {
protected:
    void SetUp() override {
        UIRootFixture::SetUp();
        PickerRoot::announced = &announced;
        Platform::Assets::AssetCatalog::RegisterTemplate(
            "UIRoots/PickerRoot.prefab", [](Platform::Engine::GameObject& root) {
                SpritePickerTemplate::Options options;
                options.TitleTerm = "Title";
                options.ConfirmTerm = "Confirm";
                options.Catalog = EightFaces();
                SpritePickerTemplate::Build<PickerRoot>(root, "PickerRoot", options);
            });
    }
    // The pointer is reset only after the base has torn down, so a screen still alive until then
    // writes into a valid vector.
    void TearDown() override {
        UIRootFixture::TearDown();
        PickerRoot::announced = nullptr;
    }

    std::shared_ptr<PickerHandle> Open(Option<std::string> selection) {
        auto handle = std::make_shared<PickerHandle>();
        // The selection has to be in the handle before ShowUI, since the frame at opening is drawn
        // from it.
        handle->Selection = std::move(selection);
        controller->ShowUI<PickerRoot>(handle, cts.Token(), {}, true);
        // Waits for the entry transition to finish, so that clicks reach a settled screen.
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }
    // Dereferences the search result, so a picker must be open when this is called.
    static PickerRoot& Screen() { return *Platform::Engine::Object::FindObjectOfType<PickerRoot>(); }
    // A failed ASSERT_TRUE in a helper ends only the helper. The test goes on, but is marked as
    // failed.
    void Click(const std::string& key) { ASSERT_TRUE(ClickPath(Grid + ("Entry_" + key))); }
    void Confirm() { ASSERT_TRUE(ClickPath("PickerRoot(Clone)/Content/ConfirmButton")); }

    // The keys whose frame shows.
    static std::vector<std::string> Framed() {
        std::vector<std::string> framed;
        for (const auto& [key, entry] : Screen().SpritePickerPresenter->Presenters()) {
            if (entry->SelectorImage->Enabled()) {
                framed.push_back(key);
            }
        }
        return framed;
    }
    // The confirmed key, "<none>" for none, "<cancelled>" when no result came.
    std::string Result(const std::shared_ptr<PickerHandle>& handle) {
        const auto result = handle->OnResult();
        RunUntil([&] { return result.IsCompleted(); });
        // Completion alone is not enough: a cancelled task is completed as well, and its Result
        // must not be read.
        if (!result.IsCompletedSuccessfully()) {
            return "<cancelled>";
        }
        return result.Result().Selection.GetOrElse("<none>");
    }

    std::vector<std::string> announced;
};

using Keys = std::vector<std::string>;

TEST_F(SpritePickerTest, ConfirmReturnsTheLastClickedEntryWithExactlyOneFrameAtEachStep) {
    const struct Case {
        const char* name;
        Option<std::string> selection;
        Keys clicks;
        Keys framedAtOpen;
        // Holds one list per click, because the loop below uses the same index for both.
        std::vector<Keys> framedAfterClicks;
        std::string result;
    } cases[] = {
        {"nothing chosen, confirmed at once", {}, {}, {}, {}, "<none>"},
        {"two others clicked in turn",
         std::string("Avatar02"),
         {"Avatar05", "Avatar07"},
         {"Avatar02"},
         {{"Avatar05"}, {"Avatar07"}},
         "Avatar07"},
        {"the chosen one clicked again",
         std::string("Avatar02"),
         {"Avatar02"},
         {"Avatar02"},
         {{"Avatar02"}},
         "Avatar02"},
        {"a key the catalog lacks, unchanged", std::string("Avatar99"), {}, {}, {}, "Avatar99"},
        {"a key the catalog lacks, then a click",
         std::string("Avatar99"),
         {"Avatar03"},
         {},
         {{"Avatar03"}},
         "Avatar03"},
    };
    // An unknown key such as "Avatar99" frames nothing at opening, yet confirming without a click
    // returns it unchanged. A click on "Avatar03" replaces it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto handle = Open(c.selection);
        EXPECT_EQ(Framed(), c.framedAtOpen);
        for (std::size_t index = 0; index < c.clicks.size(); ++index) {
            Click(c.clicks[index]);
            EXPECT_EQ(Framed(), c.framedAfterClicks[index]) << "after clicking " << c.clicks[index];
        }
        Confirm();
        EXPECT_EQ(Result(handle), c.result);
        // The old screen has to be finished before the next case opens its own, as Screen finds a
        // picker by type alone.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(SpritePickerTest, LeavingWithoutConfirmingReturnsNoneEvenAfterClicks) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"close button", [this] { ASSERT_TRUE(ClickPath("PickerRoot(Clone)/Content/CloseButton")); }},
        {"background", [this] { Tap(Platform::Engine::Vector2(30, 30)); }},
        {"back button", [this] { PressBack(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto handle = Open(std::string("Avatar01"));
        Click("Avatar04");
        c.leave();
        EXPECT_EQ(Result(handle), "<none>");
        // The confirm wait ended with the close: nothing listens to the button any more.
        EXPECT_EQ(Screen().SpritePickerPresenter->ConfirmButton->OnClick().ListenerCount(), 0U);
        // Kept after the listener check, which still needs the screen object to exist.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

TEST_F(SpritePickerTest, EveryEntryIsAnnouncedOnceInCatalogOrderAfterItShowsItsSpriteAndFrame) {
    Open(std::string("Avatar02"));
    EXPECT_EQ(announced,
              (Keys{"Entry_Avatar01 Faces/01 plain Faces/01", "Entry_Avatar02 Faces/02 framed Faces/02",
                    "Entry_Avatar03 Faces/03 plain Faces/03", "Entry_Avatar04 Faces/04 plain Faces/04",
                    "Entry_Avatar05 Faces/05 plain Faces/05", "Entry_Avatar06 Faces/06 plain Faces/06",
                    "Entry_Avatar07 Faces/07 plain Faces/07", "Entry_Avatar08 Faces/08 plain Faces/08"}))
        << "the repeated Avatar03 shows once, as its first entry";
    EXPECT_EQ(Screen().SpritePickerPresenter->Presenters().size(), 8U);
    const auto* grid = Platform::Ui::UiPath::Find("PickerRoot(Clone)/Content/Grid");
    ASSERT_NE(grid, nullptr);
    // The grid holds the eight entries and no further child, such as a leftover sample entry.
    EXPECT_EQ(grid->GetTransform().ChildCount(), 8);
}

TEST_F(SpritePickerTest, ACancelledCallerGetsNoResultAndTheScreenCloses) {
    const auto handle = Open(std::string("Avatar01"));
    Click("Avatar06");
    // This is the token Open passed to ShowUI, so cancelling it stands for a caller that gives up
    // while the picker is open.
    cts.Cancel();
    EXPECT_EQ(Result(handle), "<cancelled>");
    // The result can arrive before the screen is gone, so its removal is waited for and not
    // checked at once.
    RunUntil([] { return Platform::Engine::Object::FindObjectOfType<PickerRoot>() == nullptr; });
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
