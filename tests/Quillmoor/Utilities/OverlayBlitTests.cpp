/*
 * Checks the overlay that dims the screen and lifts chosen objects above the dim by swapping their
 * materials. The fade tests follow the alpha from the overlay's tint into DimPass, which shows a
 * change after the next frame. The highlight tests add graphics, texts and renderers, then remove
 * or clear them and compare material and colour with the values from before. The overlay is
 * reached through static calls as well as the instance, so each test works with the single one
 * made in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Utilities {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Render::DimPass;
using Platform::Ui::Color;
using Platform::Ui::Material;

class OverlayBlitTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // DimPass is static state that outlives a test, so it is cleared here and again in
        // TearDown.
        DimPass::Clear();
        overlay = &GameObject::Create("OverlayBlit")->AddComponent<OverlayBlit>();
        // Tests start from a disabled overlay, and the frame that follows lets this settle before
        // the first check.
        overlay->SetEnabled(false);
        RunFrame();
    }
    void TearDown() override {
        DimPass::Clear();
        UiFixture::TearDown();
    }

    // Runs frames until the task ends, at most 200, so a stuck fade fails instead of hanging. The
    // ASSERT leaves only this helper: after a failure the calling test still goes on.
    void Pump(const Platform::Async::Task<>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    [[nodiscard]] float Alpha() const { return overlay->CurrentTint().a; }

    // The material may be null, which leaves the image without one of its own; a removal then has
    // to put null back.
    Platform::Ui::Image& Panel(const char* name, const std::shared_ptr<Material>& material, Color color) {
        auto& image = Platform::Ui::UiFactory::CreateImage(Root(), name, Vector2(100, 100), color);
        image.SetMaterial(material);
        return image;
    }

    OverlayBlit* overlay = nullptr;
};

TEST_F(OverlayBlitTest, TheSceneOverlayIsFoundAndIsOffAtFirst) {
    EXPECT_EQ(OverlayBlit::Instance(), overlay);
    EXPECT_FALSE(DimPass::Current().enabled);
    OverlayBlit::SetOverlayActive(true);
    // SetOverlayActive alone is not enough for the check: DimPass is read after a frame has run.
    RunFrame();
    EXPECT_TRUE(DimPass::Current().enabled);
}

TEST_F(OverlayBlitTest, FadeInStartsTransparentAndEndsAtTheDefaultDim) {
    // A leftover alpha of 0.3 shows that the fade sets the tint to 0 itself and does not start
    // from what it finds.
    overlay->MaterialForSource->SetColor(OverlayBlit::Tint, Color(0, 0, 0, 0.3F));
    const auto fade = OverlayBlit::FadeInStatic(0.5F);
    EXPECT_EQ(Alpha(), 0.0F);
    EXPECT_TRUE(overlay->Enabled());

    // Ten frames of 16 ms are 0.16 s of a 0.5 s fade, so the alpha must lie strictly between its
    // two ends.
    RunFrames(10);
    EXPECT_GT(Alpha(), 0.05F);
    EXPECT_LT(Alpha(), 0.5F);
    Pump(fade);
    EXPECT_FLOAT_EQ(Alpha(), OverlayBlit::defaultDimAmount);
    RunFrame();
    EXPECT_FLOAT_EQ(DimPass::Current().tintAlpha, 0.55F);

    // A second fade-in over the dim drops it first.
    const auto again = overlay->FadeIn(0.5F);
    EXPECT_EQ(Alpha(), 0.0F);
    // The second fade is run to its end so that none is left pending at teardown.
    Pump(again);
}

TEST_F(OverlayBlitTest, AfterAFadeOutSwitchingTheOverlayOnShowsTheFullDimAtOnce) {
    Pump(overlay->FadeIn(0.2F));
    const auto fade = OverlayBlit::FadeOutStatic(0.2F);
    Pump(fade);
    // A finished fade-out disables the overlay component, and DimPass follows in the next frame.
    EXPECT_FALSE(overlay->Enabled());
    RunFrame();
    EXPECT_FALSE(DimPass::Current().enabled);

    // No fade-in runs here, yet the dim is back at 0.55: the transparent end of the fade-out must
    // not remain as the tint for the next use.
    OverlayBlit::SetOverlayActive(true);
    RunFrame();
    EXPECT_TRUE(DimPass::Current().enabled);
    EXPECT_FLOAT_EQ(DimPass::Current().tintAlpha, 0.55F);
}

TEST_F(OverlayBlitTest, ATextOnNoGraphicIsHighlightedItselfAndPutBack) {
    // The parent carries a RectTransform but no graphic, so there is no background to highlight
    // and the text takes the material itself.
    auto& floating = *GameObject::Create("TapText");
    floating.AddComponent<Platform::Ui::RectTransform>();
    auto& text =
        Platform::Ui::UiFactory::CreateText(floating.GetTransform(), "Text", "Tap!", 44, Vector2(220, 70));
    const Color colour = text.GetColor();

    OverlayBlit::AddText(&text);
    EXPECT_EQ(text.GetMaterial(), overlay->HighlightMaterialNoAlphaClip) << "else the dim covers it";
    EXPECT_EQ(text.GetColor(), colour) << "the text keeps its own colour";

    OverlayBlit::Clear();
    EXPECT_EQ(text.GetMaterial(), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
}

TEST_F(OverlayBlitTest, ClearPutsBackMaterialsAndColoursAndSkipsWhatWasDestroyed) {
    const auto own = std::make_shared<Material>("Own");
    const auto panelMaterial = std::make_shared<Material>("Panel");
    const auto spriteMaterial = std::make_shared<Material>("Sprite");
    auto& graphic = Panel("Graphic", own, Color(0.1F, 0.2F, 0.3F, 1));
    auto& panel = Panel("Panel", panelMaterial, Color(1, 1, 1, 1));
    auto& text =
        Platform::Ui::UiFactory::CreateText(panel.GetTransform(), "Label", "Tap", 40, Vector2(90, 50));
    auto& sprite = GameObject::Create("Sprite")->AddComponent<Platform::Ui::SpriteRenderer>();
    sprite.SetMaterial(spriteMaterial);
    auto& doomed = Panel("Doomed", own, Color::White());

    // The label lies on a panel, so AddText highlights the panel: it gets the material without
    // alpha clip and the colour of the current tint, while the text's material stays null.
    OverlayBlit::AddGraphic(&graphic);
    OverlayBlit::AddText(&text);
    OverlayBlit::AddRenderer(&sprite);
    OverlayBlit::AddGraphic(&doomed);
    EXPECT_EQ(graphic.GetMaterial(), overlay->HighlightMaterial);
    EXPECT_EQ(panel.GetMaterial(), overlay->HighlightMaterialNoAlphaClip);
    EXPECT_EQ(panel.GetColor(), overlay->CurrentTint());
    EXPECT_EQ(text.GetMaterial(), nullptr);
    EXPECT_EQ(sprite.GetMaterial(), overlay->HighlightMaterial);
    // Four adds leave three entries, so the size of this list is not the number of highlighted
    // objects.
    EXPECT_EQ(overlay->ObjectsToHighlight.size(), 3u);

    // A colour changed during the highlight is discarded: Clear restores the one recorded when the
    // graphic was added.
    graphic.SetColor(Color::Red());
    // DestroyImmediate removes the object without waiting for a frame, so Clear meets a dead
    // entry. It has to skip that entry, log no exception and still restore the others.
    Platform::Engine::Object::DestroyImmediate(&doomed.GetGameObject());
    OverlayBlit::Clear();

    EXPECT_EQ(graphic.GetMaterial(), own);
    EXPECT_EQ(graphic.GetColor(), Color(0.1F, 0.2F, 0.3F, 1));
    EXPECT_EQ(panel.GetMaterial(), panelMaterial);
    EXPECT_EQ(panel.GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(sprite.GetMaterial(), spriteMaterial);
    EXPECT_TRUE(overlay->ObjectsToHighlight.empty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
}

TEST_F(OverlayBlitTest, AGraphicHighlightedTwiceIsLoggedOnceAndKeepsItsFirstRecord) {
    const auto own = std::make_shared<Material>("Own");
    auto& graphic = Panel("Graphic", own, Color::White());
    OverlayBlit::AddGraphic(&graphic);
    // The colour changes between the two adds. A second record would hold red and the highlight
    // material, and removal would then restore those instead of white and the panel's own
    // material.
    graphic.SetColor(Color::Red());
    OverlayBlit::AddGraphic(&graphic);

    // The repeated add is reported through the log and does not throw, so the test continues
    // normally.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "highlighted already"), 1);
    EXPECT_EQ(graphic.GetMaterial(), overlay->HighlightMaterial);
    OverlayBlit::RemoveGraphic(&graphic);
    EXPECT_EQ(graphic.GetMaterial(), own);
    EXPECT_EQ(graphic.GetColor(), Color::White());
}

TEST_F(OverlayBlitTest, ASceneObjectIsHighlightedByItsGraphicElseItsRenderer) {
    auto& graphic = Panel("Graphic", nullptr, Color::White());
    auto& sprite = GameObject::Create("Sprite")->AddComponent<Platform::Ui::SpriteRenderer>();
    auto* bare = GameObject::Create("Bare");

    OverlayBlit::AddSceneObject(&graphic.GetGameObject());
    OverlayBlit::AddSceneObject(&sprite.GetTransform());
    OverlayBlit::AddSceneObject(bare);
    // The cast picks the GameObject overload, since a bare nullptr would also fit the one used
    // with a Transform. Null, like an object with neither graphic nor renderer, must pass without
    // effect.
    OverlayBlit::AddSceneObject(static_cast<GameObject*>(nullptr));

    EXPECT_EQ(graphic.GetMaterial(), overlay->HighlightMaterial);
    EXPECT_EQ(sprite.GetMaterial(), overlay->HighlightMaterial);
    OverlayBlit::RemoveRenderer(&sprite);
    EXPECT_EQ(sprite.GetMaterial(), nullptr);
}

TEST_F(OverlayBlitTest, RemovingWithoutAnObjectForgetsTheDestroyedOnes) {
    auto& kept = Panel("Kept", nullptr, Color::White());
    auto& doomed = Panel("Doomed", nullptr, Color::White());
    OverlayBlit::AddGraphic(&kept);
    OverlayBlit::AddGraphic(&doomed);
    Platform::Engine::Object::DestroyImmediate(&doomed.GetGameObject());

    // Called without an argument, it drops entries whose object is gone and leaves living ones
    // highlighted.
    OverlayBlit::RemoveGraphic();

    ASSERT_EQ(overlay->ObjectsToHighlight.size(), 1u);
    EXPECT_EQ(overlay->ObjectsToHighlight[0].Get(), &kept);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Utilities
