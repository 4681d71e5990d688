/*
 * Checks how BackgroundPresenter switches and cross-fades the picture of one Image. The fixture
 * gives the presenter three sprites and an image; the tests set or fade to an index and then read
 * the sprite, the two material textures and the _Blend value. _MainTex holds the picture being
 * shown and _SecondTex the one being left, with _Blend running from 1 (old) to 0 (new).
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/BackgroundPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::LogType;
using Platform::Ui::SpritePtr;

class BackgroundPresenterTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The position in this list is the index the tests pass, so 0 to 2 are valid.
        for (const char* key : {"Backgrounds/Board1", "Backgrounds/Town", "Backgrounds/Board2"}) {
            sprites.push_back(Platform::Ui::Sprite::Create(key));
        }
        image = &Platform::Ui::UiFactory::CreateImage(Root(), "Backdrop", {1080, 1920},
                                                      Platform::Ui::Color::White(), sprites[0]);
        auto* object = Platform::Engine::GameObject::Create("Background", &Root().GetTransform());
        presenter = &object->AddComponent<BackgroundPresenter>();
        // The component is added first and gets its public fields afterwards, so it must not need
        // them before the first call that sets a background.
        presenter->Backgrounds = sprites;
        presenter->BackgroundImage = image;
    }

    // Reads through the presenter's material, so a background must have been set first.
    [[nodiscard]] float Blend() const { return presenter->GetMaterial()->GetFloat("_Blend"); }
    [[nodiscard]] SpritePtr Texture(const char* property) const {
        return presenter->GetMaterial()->GetTexture(property);
    }

    std::vector<SpritePtr> sprites;
    Platform::Ui::Image* image = nullptr;
    BackgroundPresenter* presenter = nullptr;
};

TEST_F(BackgroundPresenterTest, SettingAnIndexShowsItsPictureThroughTheCrossFadeMaterial) {
    presenter->SetBackgroundWithIndex(1);
    EXPECT_EQ(image->GetSprite(), sprites[1]);
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetMaterial()->Name(), "Tarnwick/SpriteCrossFade");
    EXPECT_EQ(Texture("_MainTex"), sprites[1]);
    EXPECT_EQ(Blend(), 0.0F);
}

TEST_F(BackgroundPresenterTest, AnIndexOutOfRangeIsRefusedAndThePictureKept) {
    presenter->SetBackgroundWithIndex(2);
    // 3 is one past the last sprite and -1 is below the first, which covers both ends of the
    // range.
    for (const int index : {3, -1}) {
        presenter->SetBackgroundWithIndex(index);
        presenter->FadeBackgroundWithIndex(index);
        // Two messages per index: one from the set and one from the fade. Neither call may change
        // the picture or start a fade.
        EXPECT_EQ(Logs().Count(LogType::Exception, "Given index (" + std::to_string(index) +
                                                       ") is out of range, cannot change background"),
                  2);
    }
    EXPECT_EQ(image->GetSprite(), sprites[2]);
    EXPECT_EQ(presenter->CurrentIndex(), 2);
    EXPECT_FALSE(presenter->IsFading());
}

TEST_F(BackgroundPresenterTest, AFadeBlendsTheOldPictureIntoTheNewOverHalfASecond) {
    presenter->SetBackgroundWithIndex(0);
    presenter->FadeBackgroundWithIndex(2);
    // The image takes the new sprite at once; only the blend still hides it.
    EXPECT_EQ(image->GetSprite(), sprites[2]);
    EXPECT_EQ(Texture("_MainTex"), sprites[2]);
    EXPECT_EQ(Texture("_SecondTex"), sprites[0]);
    EXPECT_EQ(Blend(), 1.0F) << "the old picture covers the new one at first";

    RunFrames(16);  // about a quarter second
    // The bounds are wide because the test needs a value between the ends, not an exact point on
    // the curve.
    EXPECT_GT(Blend(), 0.05F);
    EXPECT_LT(Blend(), 0.95F);
    // 36 frames in total, a little over half a second at the rate noted above, so the fade must
    // have ended at exactly 0.
    RunFrames(20);
    EXPECT_EQ(Blend(), 0.0F);
    EXPECT_FALSE(presenter->IsFading());
}

TEST_F(BackgroundPresenterTest, ASecondFadeFinishesTheFirstAndFadesFromItsPicture) {
    presenter->SetBackgroundWithIndex(0);
    presenter->FadeBackgroundWithIndex(2);
    RunFrames(5);
    // Starts after 5 frames, while the first fade is still running; its target, sprite 2, becomes
    // the old picture.
    presenter->FadeBackgroundWithIndex(0);
    EXPECT_EQ(Texture("_SecondTex"), sprites[2]) << "from the picture the first fade was going to";
    EXPECT_EQ(Texture("_MainTex"), sprites[0]);
    // The blend starts again from 1 and does not go on from where the first fade stood.
    EXPECT_EQ(Blend(), 1.0F);
    RunFrames(40);
    EXPECT_EQ(Blend(), 0.0F);
    EXPECT_EQ(image->GetSprite(), sprites[0]);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
