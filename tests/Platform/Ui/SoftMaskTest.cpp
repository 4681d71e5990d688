/*
 * Tests a mask that uses a texture's alpha to decide which parts of its children are drawn and how
 * strongly. The fixture puts a dim image under a masked holder; tests paint a texture, attach it,
 * build a frame's draw lists and read the clips and vertex colours. The mask shows up there as a
 * set of clip rectangles with one mesh command for each. A final test covers filters that let
 * touches pass through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasDrawer.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/DrawList.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SoftMask.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Ui {
namespace {

using Engine::Rect;
using Engine::Vector2;

class SoftMaskTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& holder = UiFactory::CreateRect(Root(), "Masked", Vector2(1080, 1920));
        holder.Stretch();
        mask = &holder.GetGameObject().AddComponent<SoftMask>();
        dim = &UiFactory::CreateImage(holder, "Dim", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
        // Holder and image both stretch, so the mask spans the whole screen and its texels map to
        // fixed fractions of the width and height.
        dim->GetRectTransform()->Stretch();
        LayOut();
    }

    // The clips of every mesh the screen draws, in target pixels (y down).
    std::vector<ClipRect> DrawnClips() {
        // Lays out again, so a test can change the mask and call this directly.
        LayOut();
        FrameDrawLists frame;
        CanvasDrawer::BuildFrame(frame);
        std::vector<ClipRect> clips;
        for (const auto& command : frame.screen.commands) {
            if (command.kind == DrawCommand::Kind::Mesh) {
                // A mesh without a clip is unrestricted; the huge rectangle makes Covered accept
                // its on-screen points.
                clips.push_back(command.clip.value_or(ClipRect{0, 0, 1e9F, 1e9F}));
            }
        }
        return clips;
    }
    // Here y counts down from the top, while texture rows count up from the bottom.
    static bool Covered(const std::vector<ClipRect>& clips, float x, float yDown) {
        for (const auto& clip : clips) {
            if (clip.Contains(x, yDown)) {
                return true;
            }
        }
        return false;
    }

    SoftMask* mask = nullptr;
    Image* dim = nullptr;
};

TEST_F(SoftMaskTest, PaintedPixelsAreKeptAndClippedToTheTexture) {
    const auto texture = RenderTexture::Create(8, 4);
    EXPECT_EQ(texture->AlphaAt(0, 0), 0.0F);
    // A 5 x 5 fill from (6, 2) runs past the 8 x 4 texture, so just columns 6 to 7 and rows 2 to 3
    // are painted.
    texture->FillAlpha(6, 2, 5, 5, 1.0F);
    EXPECT_EQ(texture->AlphaAt(7, 3), 1.0F);
    EXPECT_EQ(texture->AlphaAt(5, 3), 0.0F);
    EXPECT_EQ(texture->AlphaAt(7, 1), 0.0F);
    // Column 8 is one past the edge; reading outside gives 0.
    EXPECT_EQ(texture->AlphaAt(8, 3), 0.0F);
}

TEST_F(SoftMaskTest, AnInvertedMaskCutsTheChildOutWherePainted) {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const auto texture = RenderTexture::Create(4, 4);
    texture->ClearAlpha(0.0F);
    // The middle quarter, texture rows 1 and 2 from the bottom.
    texture->FillAlpha(1, 1, 2, 2, 1.0F);
    mask->SetAlphaMask(texture);
    mask->SetInvertMask(true);

    const auto clips = DrawnClips();
    // The hole leaves a ring of 12 texels. Neighbours are merged into larger rectangles, so four
    // clips are enough, not twelve.
    EXPECT_EQ(clips.size(), 4U);
    EXPECT_FALSE(Covered(clips, width / 2, height / 2));
    // Each texel is a quarter of the screen wide and high, so 0.3 falls in the second one, inside
    // the hole, and 0.1 in the first, outside it.
    EXPECT_FALSE(Covered(clips, width * 0.3F, height * 0.3F));
    EXPECT_TRUE(Covered(clips, width * 0.1F, height * 0.1F));
    EXPECT_TRUE(Covered(clips, width * 0.9F, height * 0.5F));
    EXPECT_TRUE(Covered(clips, width * 0.5F, height * 0.9F));
    float area = 0;
    for (const auto& clip : clips) {
        area += clip.width * clip.height;
    }
    // 12 of the 16 texels remain, hence 0.75. An overlap would raise the sum and a gap would lower
    // it.
    EXPECT_FLOAT_EQ(area, width * height * 0.75F) << "the regions neither overlap nor leave seams";
}

TEST_F(SoftMaskTest, APartlyClearMaskFadesTheChildAndNoTextureLeavesItAlone) {
    EXPECT_EQ(DrawnClips().size(), 1U);

    const auto texture = RenderTexture::Create(2, 2);
    texture->ClearAlpha(0.5F);
    mask->SetAlphaMask(texture);
    LayOut();
    FrameDrawLists frame;
    CanvasDrawer::BuildFrame(frame);
    ASSERT_FALSE(frame.screen.vertices.empty());
    // The image's own alpha of 0.6 is multiplied by the mask's 0.5, giving 0.3.
    EXPECT_NEAR(frame.screen.vertices.front().color.a, 0.6F * 0.5F, 0.01F);
    ASSERT_EQ(mask->Regions().size(), 1U);

    // Clears the left column without setting the mask again. What remains is the right column, so
    // the region starts at texel 1.
    texture->FillAlpha(0, 0, 1, 2, 0.0F);
    EXPECT_EQ(mask->Regions().size(), 1U) << "painting again is seen";
    EXPECT_EQ(mask->Regions().front().x, 1);
}

// Lets touches through inside one screen rectangle.
class HoleFilter final : public Engine::Component, public ICanvasRaycastFilter {
public:
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* /*camera*/) const override {
        return !hole.Contains(screenPoint);
    }
    Rect hole;
};

TEST_F(SoftMaskTest, ARaycastFilterLetsTouchesThroughToWhatLiesBelow) {
    auto& below = UiFactory::CreateButton(Root(), "Below", "", Vector2(200, 200));
    below.GetRectTransform()->SetAnchoredPosition(Vector2(0, 0));
    // Created after the button, so it lies on top. Although fully clear, it still takes the first
    // tap.
    auto& cover = UiFactory::CreateImage(Root(), "Cover", Vector2(1080, 1920), Color::Clear());
    cover.GetRectTransform()->Stretch();
    auto& coverButton = cover.GetGameObject().AddComponent<Button>();
    auto& filter = cover.GetGameObject().AddComponent<HoleFilter>();
    int belowClicks = 0;
    int coverClicks = 0;
    below.OnClick().AddListener([&] { ++belowClicks; });
    coverButton.OnClick().AddListener([&] { ++coverClicks; });
    LayOut();
    const Vector2 center = ScreenCenter(*below.GetRectTransform());

    Tap(center);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(coverClicks, 1);

    // A 100 x 100 hole centred on the tap point: the cover refuses the touch there, and the button
    // below gets it.
    filter.hole = Rect(center.x - 50, center.y - 50, 100, 100);
    Tap(center);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

}  // namespace
}  // namespace Platform::Ui
