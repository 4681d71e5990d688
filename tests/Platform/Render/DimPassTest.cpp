/*
 * Draws two white panels off screen and reads pixels back to check a dimming tint that spares
 * chosen graphics. A pass is scheduled through static state, holds for one frame, and takes its
 * strength from the alpha of the source material. Because that state outlives a test, the fixture
 * clears it both before and after. Most tests schedule, draw and then sample the red channel,
 * which is 255 on an undimmed panel and about 128 under the half tint.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Render/HeadlessRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Render {
namespace {

using Engine::Vector2;
using Ui::Color;

// Pixels are packed as ARGB, with red in bits 16 to 23.
int Red(uint32_t argb) {
    return static_cast<int>((argb >> 16U) & 0xFFU);
}

// White panels on the screen; one is drawn with a highlight material, one holds a child.
class DimPassTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        DimPass::Clear();
        resources_ = RenderResources::Create({ContentDir(), RenderResources::DefaultEmojiDirs(ContentDir())});
        renderer_ = std::make_unique<OffscreenRenderer>(resources_);
        // Black at half alpha: drawn over white it leaves about half of 255.
        source_->SetColor("_Color", Color(0, 0, 0, 0.5F));
        plain_ = &Ui::UiFactory::CreateImage(Root(), "Plain", Vector2(200, 200), Color::White());
        // The canvas is 1080 x 1920 and the panels hang from its centre at x 540, so this one is
        // centred on x 240 and the other on 840.
        plain_->GetRectTransform()->SetAnchoredPosition(Vector2(-300, 0));
        bright_ = &Ui::UiFactory::CreateImage(Root(), "Bright", Vector2(200, 200), Color::White());
        bright_->GetRectTransform()->SetAnchoredPosition(Vector2(300, 0));
        auto& child =
            Ui::UiFactory::CreateImage(bright_->GetTransform(), "Child", Vector2(50, 50), Color::Red());
        child.GetRectTransform()->SetAnchoredPosition(Vector2(0, 0));
    }
    void TearDown() override {
        DimPass::Clear();
        // The renderer goes before the resources it was built from, and both before the base
        // fixture takes the scene down.
        renderer_.reset();
        resources_.reset();
        UiFixture::TearDown();
    }
    void Draw() {
        LayOut();
        renderer_->Render();
    }
    // Takes canvas coordinates with y upwards, whereas pixel rows count down from the top: y 960
    // is row 959.
    [[nodiscard]] int RedAt(float x, float y) const {
        return Red(renderer_->PixelAt(static_cast<int>(x), renderer_->Height() - 1 - static_cast<int>(y)));
    }

    std::shared_ptr<Ui::Material> source_ = std::make_shared<Ui::Material>("Dim");
    std::shared_ptr<Ui::Material> highlight_ = std::make_shared<Ui::Material>("Highlight");
    // These point into the scene and own nothing.
    Ui::Image* plain_ = nullptr;
    Ui::Image* bright_ = nullptr;
    std::shared_ptr<RenderResources> resources_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(DimPassTest, TheTintCoversTheScreenButHighlightedGraphicsAndTheirChildrenStayBright) {
    bright_->SetMaterial(highlight_);
    DimPass::Schedule({source_, {highlight_}});
    Draw();

    EXPECT_NEAR(RedAt(240, 960), 128, 3);  // the plain panel, dimmed by half
    // 80 left of the centre lies on the panel, which reaches 100 out, but clear of the child,
    // which reaches 25.
    EXPECT_EQ(RedAt(840 - 80, 960), 255);  // the highlighted panel
    EXPECT_EQ(RedAt(840, 960), 255);       // its red child, drawn over it again
    EXPECT_EQ(RedAt(540, 1700), 0);        // the bare screen stays black
}

TEST_F(DimPassTest, APassIsDrawnOnlyInTheFrameItWasScheduledFor) {
    DimPass::Schedule({source_, {}});
    EXPECT_TRUE(DimPass::Current().enabled);
    EXPECT_FLOAT_EQ(DimPass::Current().tintAlpha, 0.5F);

    // The pass belonged to the frame that ends here, so the drawing after it finds none and the
    // panel keeps its full white.
    RunFrame();
    Draw();
    EXPECT_FALSE(DimPass::Current().enabled);
    EXPECT_EQ(RedAt(240, 960), 255);
}

TEST_F(DimPassTest, TheTintIsReadWhenTheFrameIsDrawnAndHeadlessRunsKeepIt) {
    auto headless = std::make_shared<HeadlessRenderer>();
    Engine::Application::SetRenderer(headless);
    // Schedules anew in every LateUpdate, since a pass does not last beyond its frame.
    struct Scheduler final : Engine::Component {
        std::shared_ptr<Ui::Material> source;
        void LateUpdate() override { DimPass::Schedule({source, {}}); }
    };
    Engine::GameObject::Create("Overlay")->AddComponent<Scheduler>().source = source_;

    RunFrame();
    EXPECT_TRUE(headless->LastDimPass().enabled);
    EXPECT_FLOAT_EQ(headless->LastDimPass().tintAlpha, 0.5F);

    // Only the material changes; the next frame must pick up 0.55 with no further call from the
    // test.
    source_->SetColor("_Color", Color(0, 0, 0, 0.55F));
    RunFrame();
    EXPECT_FLOAT_EQ(headless->LastDimPass().tintAlpha, 0.55F);
    // The renderer is set for the whole application, so it is taken out again before the next
    // test.
    Engine::Application::SetRenderer(nullptr);
}

TEST_F(DimPassTest, ATransparentTintDrawsNothing) {
    source_->SetColor("_Color", Color::Clear());
    bright_->SetMaterial(highlight_);
    DimPass::Schedule({source_, {highlight_}});
    Draw();
    EXPECT_EQ(RedAt(240, 960), 255);
}

}  // namespace
}  // namespace Platform::Render
