/*
 * Renders small scenes off screen and checks single pixels, measured boxes or the origin of the
 * art. The fixture builds resources from a content folder and a renderer on top of them; a test
 * fills the scene, calls Draw, which lays out before it renders, and samples through At in canvas
 * coordinates. Tests that need a sprite table write it first, because that rebuilds both resources
 * and renderer. The last test opens a real window instead and feeds it mouse and quit events, and
 * it is skipped where no window can be made.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Render/SdlDrawer.h"
#include "Platform/Render/SdlRenderer.h"
#include "Platform/Render/SpriteArt.h"
#include "Platform/Render/SpriteTable.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Render {
namespace {

using Engine::Vector2;
using Ui::Color;

struct Rgba {
    int r, g, b, a;
};
// Unpacks ARGB: 0xFF0000FF gives r 0, g 0, b 255, a 255.
Rgba Split(uint32_t argb) {
    return {static_cast<int>((argb >> 16U) & 0xFFU), static_cast<int>((argb >> 8U) & 0xFFU),
            static_cast<int>(argb & 0xFFU), static_cast<int>(argb >> 24U)};
}
// The limits leave room for blending and scaling, yet white fails on its green and blue, and black
// on its red.
bool IsRed(uint32_t argb) {
    const auto c = Split(argb);
    return c.r > 180 && c.g < 80 && c.b < 80;
}

// Holds the art resources and the off-screen renderer built on them. Both are made anew for each
// test and released before the base fixture is torn down, the renderer first.
class RenderTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        resources_ = RenderResources::Create({ContentDir(), RenderResources::DefaultEmojiDirs(ContentDir())});
        renderer_ = std::make_unique<OffscreenRenderer>(resources_);
    }
    void TearDown() override {
        renderer_.reset();
        resources_.reset();
        UiFixture::TearDown();
    }
    // Layout has to come first, since it settles the rectangles that are then drawn. A test that
    // changes the scene calls this again before reading pixels.
    void Draw() {
        LayOut();
        renderer_->Render();
    }
    // Pixel at canvas coordinates (bottom-left origin), as tests think.
    uint32_t At(float x, float y) const {
        // Row 0 is the top one, so y is turned round: canvas y 1460 is read from row 1920 - 1 -
        // 1460 = 459.
        return renderer_->PixelAt(static_cast<int>(x), renderer_->Height() - 1 - static_cast<int>(y));
    }
    static bool HaveEmoji() { return !RenderResources::DefaultEmojiDirs({}).empty(); }
    // Replaces the sprite table, then rebuilds resources and renderer. Call it before drawing or
    // holding on to anything from the old resources, since both members are exchanged.
    void WriteTable(const std::string& json) {
        std::filesystem::create_directories(ContentDir() / "sprites");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the resources below read it.
        std::ofstream(ContentDir() / "sprites" / "sprites.json") << json;
        // The art reads the table when it is made.
        renderer_.reset();
        resources_ = RenderResources::Create({ContentDir(), RenderResources::DefaultEmojiDirs(ContentDir())});
        renderer_ = std::make_unique<OffscreenRenderer>(resources_);
    }

    std::shared_ptr<RenderResources> resources_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(RenderTest, DrawsImagesWhereTheirRectanglesAre) {
    auto& image = Ui::UiFactory::CreateImage(Root(), "Panel", Vector2(200, 100), Color(0, 0, 1, 1));
    image.GetRectTransform()->SetAnchoredPosition(Vector2(-300, 500));
    Draw();
    EXPECT_EQ(renderer_->Width(), 1080);
    EXPECT_EQ(renderer_->Height(), 1920);
    // Centre at (240, 1460).
    EXPECT_EQ(Split(At(240, 1460)).b, 255);
    // The panel covers x 140 to 340 and y 1410 to 1510, so this point and the next lie 5 outside
    // its right and top edges.
    EXPECT_EQ(Split(At(345, 1460)).b, 0);
    EXPECT_EQ(Split(At(240, 1515)).b, 0);
}

TEST_F(RenderTest, CanvasGroupAlphaAndHiddenObjectsAreHonoured) {
    auto& white = Ui::UiFactory::CreateImage(Root(), "Back", Vector2(400, 400), Color::White());
    auto& black =
        Ui::UiFactory::CreateImage(white.GetTransform(), "Front", Vector2(400, 400), Color::Black());
    // Half-transparent black over white gives about 128; it would be 0 if the group's alpha were
    // ignored.
    black.GetGameObject().AddComponent<Ui::CanvasGroup>().SetAlpha(0.5F);
    Draw();
    const auto grey = Split(At(540, 960));
    EXPECT_NEAR(grey.r, 128, 3);
    // With the front panel inactive, the white behind it must show at full strength.
    black.GetGameObject().SetActive(false);
    Draw();
    EXPECT_EQ(Split(At(540, 960)).r, 255);
}

TEST_F(RenderTest, MaskClipsItsChildren) {
    auto& window = Ui::UiFactory::CreateImage(Root(), "Window", Vector2(200, 200), Color::Black());
    // The window itself is not painted, but its rectangle still clips the children.
    window.GetGameObject().AddComponent<Ui::Mask>().SetShowMaskGraphic(false);
    Ui::UiFactory::CreateImage(window.GetTransform(), "Wide", Vector2(800, 100), Color::Red());
    Draw();
    EXPECT_TRUE(IsRed(At(540, 960)));
    // x 840 is inside the 800 wide child, which reaches from 140 to 940, but outside the window,
    // which ends at 640.
    EXPECT_FALSE(IsRed(At(540 + 300, 960)));
}

// Starting at the top and going clockwise, a quarter covers the top right only. Three quarters add
// the bottom right and bottom left, leaving the top left empty. Each sample lies on a diagonal,
// well away from the edges between quarters.
TEST_F(RenderTest, RadialFillShowsOnlyItsShare) {
    auto& clock = Ui::UiFactory::CreateImage(Root(), "Clock", Vector2(400, 400), Color::Red());
    clock.SetType(Ui::Image::Type::Filled);
    clock.SetFillMethod(Ui::Image::FillMethod::Radial360);
    clock.SetFillOrigin(static_cast<int>(Ui::Image::Origin360::Top));
    clock.SetFillClockwise(true);
    clock.SetFillAmount(0.25F);
    Draw();
    EXPECT_TRUE(IsRed(At(540 + 100, 960 + 100)));   // top-right quarter
    EXPECT_FALSE(IsRed(At(540 - 100, 960 + 100)));  // top-left
    EXPECT_FALSE(IsRed(At(540 + 100, 960 - 100)));  // bottom-right
    clock.SetFillAmount(0.75F);
    Draw();
    EXPECT_TRUE(IsRed(At(540 + 100, 960 - 100)));
    EXPECT_TRUE(IsRed(At(540 - 100, 960 - 100)));
    EXPECT_FALSE(IsRed(At(540 - 100, 960 + 100)));
}

// No origin is set, and the default fills from the left: half of the bar from 340 to 740 ends at
// 540.
TEST_F(RenderTest, HorizontalFillCropsFromItsOrigin) {
    auto& bar = Ui::UiFactory::CreateImage(Root(), "Bar", Vector2(400, 40), Color::Red());
    bar.SetType(Ui::Image::Type::Filled);
    bar.SetFillMethod(Ui::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.5F);
    Draw();
    EXPECT_TRUE(IsRed(At(540 - 100, 960)));
    EXPECT_FALSE(IsRed(At(540 + 100, 960)));
}

// Bounds of the pixels matching `match` inside a screen box (y down).
struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    // Both ends are included: rows 5 to 7 are 3 high.
    [[nodiscard]] int Height() const { return maxY - minY + 1; }
    [[nodiscard]] bool Found() const { return maxX >= 0; }
};
// Scans every pixel of the box, leaving out x1 and y1, and widens the result around each match.
// Coordinates are raw pixels with y down, not those of At.
template <class Match>
Box Find(const OffscreenRenderer& r, int x0, int y0, int x1, int y1, Match match) {
    Box box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (match(r.PixelAt(x, y))) {
                box.minX = std::min(box.minX, x);
                box.minY = std::min(box.minY, y);
                box.maxX = std::max(box.maxX, x);
                box.maxY = std::max(box.maxY, y);
            }
        }
    }
    return box;
}

TEST_F(RenderTest, TextSizeAndColourTagsRenderAsAsked) {
    Ui::UiFactory::CreateImage(Root(), "Paper", Vector2(1080, 1920), Color::White());
    auto& text = Ui::UiFactory::CreateText(Root(), "Label", "HH<size=75%><color=#FF0000>HH</color></size>",
                                           80, Vector2(1000, 200));
    text.SetColor(Color::Black());
    // All four letters must stand on one line for their sizes and baseline to be compared, so the
    // text may run on and does not wrap.
    text.SetHorizontalOverflow(Ui::HorizontalWrapMode::Overflow);
    Draw();
    // Y down box of the label: centred, 1000 x 200.
    const Box red = Find(*renderer_, 40, 860, 1040, 1060, IsRed);
    // White paper and the grey edges of letters stay out through the low limits, and pure red does
    // through its red channel.
    const Box black = Find(*renderer_, 40, 860, 1040, 1060, [](uint32_t p) {
        const auto c = Split(p);
        return c.r < 60 && c.g < 60 && c.b < 60;
    });
    // Without a match the heights divided below would be meaningless, so the test stops here.
    ASSERT_TRUE(red.Found());
    ASSERT_TRUE(black.Found());
    EXPECT_GT(red.minX, black.minX);
    // Capital H fills the cap height: the red ones are three quarters as tall.
    EXPECT_NEAR(static_cast<double>(red.Height()) / black.Height(), 0.75, 0.06);
    // Both sit on one baseline.
    EXPECT_NEAR(red.maxY, black.maxY, 1);
}

TEST_F(RenderTest, LinkIdIsFoundUnderAPointInsideItOnly) {
    auto& text = Ui::UiFactory::CreateText(Root(), "Terms", "Read the <link=terms>terms</link> now", 60,
                                           Vector2(1000, 100));
    // Layout alone is enough here: the link is looked up in the laid out runs, and no pixel is
    // read.
    LayOut();
    const auto& layout = text.Layout();
    const Ui::TextGlyphRun* linkRun = nullptr;
    for (const auto& run : layout.runs) {
        if (run.link == "terms") {
            linkRun = &run;
        }
    }
    // The pointer is used directly below, so a text without a link run must end the test here.
    ASSERT_NE(linkRun, nullptr);
    // Screen point in the middle of the link run: the rect's top-left is (40, 1010).
    const Vector2 inside(40 + linkRun->x + linkRun->width / 2, 1010 - linkRun->y - linkRun->height / 2);
    EXPECT_EQ(text.FindLinkAt(inside, nullptr), "terms");
    // The first miss is on the same line but near the left edge of the text, the second 200 above
    // it, outside the rectangle.
    EXPECT_FALSE(text.FindLinkAt(Vector2(45, inside.y), nullptr).has_value());
    EXPECT_FALSE(text.FindLinkAt(Vector2(inside.x, inside.y + 200), nullptr).has_value());
}

// The image is white, so the red can only come from the tint in the table.
TEST_F(RenderTest, ATableEntryCanNameABuiltInShapeInItsTint) {
    WriteTable(R"({"sprites": {"Card/Background": {"builtin": "UI/Builtin/Rounded", "tint": "#FF0000"}}})");
    Ui::UiFactory::CreateImage(Root(), "Card", Vector2(400, 200), Color::White(),
                               Ui::Sprite::Create("Card/Background"));
    Draw();
    EXPECT_EQ(resources_->Art()->SourceOf("Card/Background"), SpriteArt::Source::TableShape);
    EXPECT_TRUE(IsRed(At(540, 960)));
    // The card spans 340 to 740 by 860 to 1060. This point is 2 in from both edges of a corner,
    // whereas the next is 2 in from the left edge at mid-height.
    EXPECT_FALSE(IsRed(At(540 - 198, 960 - 98))) << "the corner is rounded off";
    EXPECT_TRUE(IsRed(At(540 - 198, 960))) << "the edge is not";
}

// The colour is written in the key itself, and it works both through a table entry and as a sprite
// key used directly.
TEST_F(RenderTest, ASolidBuiltInKeyFillsTheWholeRectangleWithItsColour) {
    WriteTable(R"({"sprites": {"Backgrounds/Sand": {"builtin": "UI/Builtin/Solid/E6D3A3"}}})");
    Ui::UiFactory::CreateImage(Root(), "Sand", Vector2(400, 200), Color::White(),
                               Ui::Sprite::Create("Backgrounds/Sand"));
    Ui::UiFactory::CreateImage(Root(), "Direct", Vector2(100, 100), Color::White(),
                               Ui::Sprite::Create("UI/Builtin/Solid/0000FF"))
        .GetRectTransform()
        ->SetAnchoredPosition(Vector2(0, 400));
    Draw();
    for (const auto& point :
         {Vector2(540, 960), Vector2(540 - 199, 960 - 99), Vector2(540 + 199, 960 + 99)}) {
        const auto sand = Split(At(point.x, point.y));
        EXPECT_EQ(sand.r, 0xE6);
        EXPECT_EQ(sand.g, 0xD3);
        EXPECT_EQ(sand.b, 0xA3) << "even in the corners: no rounding";
    }
    // The direct sprite sits 400 above the centre, at y 1360.
    EXPECT_EQ(Split(At(540, 1360)).b, 255);
    // Five digits, and then a letter that is no hex digit: neither is read as a colour.
    EXPECT_FALSE(SpriteTable::SolidColor("UI/Builtin/Solid/12345").has_value());
    EXPECT_FALSE(SpriteTable::SolidColor("UI/Builtin/Solid/GG0000").has_value());
}

TEST_F(RenderTest, TheCrossFadeMaterialDrawsTheSecondTextureOverTheMainAtItsBlend) {
    // The sprite is red but the main texture of the material is blue, so blue at blend 0 shows
    // that the material's textures take the place of the sprite.
    auto& image = Ui::UiFactory::CreateImage(Root(), "Fade", Vector2(400, 400), Color::White(),
                                             Ui::Sprite::Create("UI/Builtin/Solid/FF0000"));
    auto material = std::make_shared<Ui::Material>(Ui::Material::SpriteCrossFadeShader);
    material->SetTexture("_MainTex", Ui::Sprite::Create("UI/Builtin/Solid/0000FF"));
    material->SetTexture("_SecondTex", Ui::Sprite::Create("UI/Builtin/Solid/FF0000"));
    image.SetMaterial(material);
    // Changes the blend on the material the image already holds and draws again; the new value
    // must show without setting the material anew.
    const auto at = [&](float blend) {
        material->SetFloat("_Blend", blend);
        Draw();
        return Split(At(540, 960));
    };
    const auto main = at(0);
    EXPECT_EQ(main.b, 255);
    EXPECT_EQ(main.r, 0);
    const auto second = at(1);
    EXPECT_EQ(second.r, 255);
    EXPECT_EQ(second.b, 0);
    // Halfway, red and blue each contribute about half of 255.
    const auto half = at(0.5F);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 128, 3);
}

// A key with no art behind it must still draw something opaque, and something stable: the colour
// depends on the key, so the same pixel of two tiles matches for equal keys and differs for
// another one.
TEST_F(RenderTest, MissingArtBecomesAGeneratedTile) {
    Ui::UiFactory::CreateImage(Root(), "Icon", Vector2(200, 200), Color::White(),
                               Ui::Sprite::Create("Items/NoSuchThing_2"));
    Draw();
    EXPECT_EQ(resources_->Art()->SourceOf("Items/NoSuchThing_2"), SpriteArt::Source::Tile);
    // 90 above the centre of a tile that reaches 100, so near its top edge.
    EXPECT_EQ(Split(At(540, 960 + 90)).a, 255);
    // The same key always gets the same colour; another key another.
    auto& art = *resources_->Art();
    const auto a = art.GeneratedTile("Items/NoSuchThing_2", 64, 64).At(10, 32);
    EXPECT_EQ(a, art.GeneratedTile("Items/NoSuchThing_2", 64, 64).At(10, 32));
    EXPECT_NE(a, art.GeneratedTile("Items/Other_2", 64, 64).At(10, 32));
}

// The folder is dropped, and underscores and inner capitals become word breaks. A long name
// shrinks to its initials but keeps its number, as in "GWC 12", and an empty key still gets a
// visible sign.
TEST_F(RenderTest, TileLabelsAreShort) {
    EXPECT_EQ(SpriteArt::TileLabel("Items/Flower_3"), "Flower 3");
    EXPECT_EQ(SpriteArt::TileLabel("ShopButton"), "Shop Button");
    EXPECT_EQ(SpriteArt::TileLabel("Items/GoldenWateringCan_12"), "GWC 12");
    EXPECT_EQ(SpriteArt::TileLabel(""), "?");
}

TEST_F(RenderTest, PngSpritesComeFromTheContentFolderOnly) {
    // The sprite has to be on disk before its key is first looked up, and the key names it without
    // the extension.
    std::filesystem::create_directories(ContentDir() / "Sprites");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // Opaque green in ARGB order, matching the pixel format asked for above.
    SDL_FillRect(surface, nullptr, 0xFF00FF00U);
    ASSERT_EQ(IMG_SavePNG(surface, (ContentDir() / "Sprites" / "Green.png").c_str()), 0);
    SDL_FreeSurface(surface);
    Ui::UiFactory::CreateImage(Root(), "Icon", Vector2(200, 200), Color::White(),
                               Ui::Sprite::Create("Sprites/Green"));
    Draw();
    EXPECT_EQ(resources_->Art()->SourceOf("Sprites/Green"), SpriteArt::Source::Png);
    EXPECT_EQ(Split(At(540, 960)).g, 255);
    // A key that climbs out of the folder and one that is an absolute path are both treated as
    // missing art and get a tile.
    EXPECT_EQ(resources_->Art()->SourceOf("../content/Sprites/Green"), SpriteArt::Source::Tile);
    EXPECT_EQ(resources_->Art()->SourceOf("/etc/passwd"), SpriteArt::Source::Tile);
}

TEST_F(RenderTest, CameraDrawsWorldSpritesIntoARenderTextureShownByARawImage) {
    auto* cameraObject = Engine::GameObject::Create("OverlayCamera");
    auto& camera = cameraObject->AddComponent<Ui::Camera>();
    // This is half the visible height, so the camera sees 10 world units from top to bottom.
    camera.SetOrthographicSize(5);
    camera.SetClearFlags(Ui::Camera::ClearFlags::SolidColor);
    // The overlay covers the whole canvas, so everything around the sprite has to stay transparent
    // in the target.
    camera.SetBackgroundColor(Color::Clear());
    // A quarter of the canvas each way and of the same shape, so showing it full size stretches it
    // evenly.
    auto target = Ui::RenderTexture::Create(270, 480);
    camera.SetTargetTexture(target);
    auto* particle = Engine::GameObject::Create("Particle");
    auto& sprite = particle->AddComponent<Ui::SpriteRenderer>();
    sprite.SetSprite(Ui::Sprite::Create("UI/Builtin/White", Vector2(200, 200)));  // 2 x 2 world units
    sprite.SetColor(Color::Red());
    auto& raw = Ui::UiFactory::CreateRect(Root(), "Overlay", Vector2(1080, 1920))
                    .GetGameObject()
                    .AddComponent<Ui::RawImage>();
    raw.SetTexture(target);
    raw.SetRaycastTarget(false);
    Draw();
    EXPECT_TRUE(IsRed(At(540, 960)));
    // 2 of 10 world units high: 384 pixels of 1920 around the centre.
    EXPECT_TRUE(IsRed(At(540, 960 + 180)));
    // The sprite reaches 192 from the centre: 180 is still on it, 210 is past it.
    EXPECT_FALSE(IsRed(At(540, 960 + 210)));
}

TEST_F(RenderTest, ScreenshotIsAFullSizePng) {
    Ui::UiFactory::CreateButton(Root(), "Play", "Play");
    Draw();
    // The test does not create the "shots" folder, so saving has to do it.
    const auto path = DataDir() / "shots" / "frame.png";
    std::string error;
    ASSERT_TRUE(renderer_->SavePng(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    SDL_FreeSurface(loaded);
    // No folder can be made under /proc, so this must fail with a message and without throwing.
    EXPECT_FALSE(renderer_->SavePng("/proc/no/such/dir/x.png", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderTest, EmojiGridIsSharpAtFullSize) {
    // The comparison needs real emoji art, so this comes before any table or scene is built.
    if (!HaveEmoji()) {
        GTEST_SKIP() << "emoji art cache not installed";
    }
    WriteTable(R"({"sprites": {"Fruit/Apple": {"emoji": "1f34e"}},
                  "chains": [{"prefix": "Items/Flower_", "emoji": "1f33c", "levels": 7, "tint": "#F8BBD0"}]})");
    auto& board = Ui::UiFactory::CreateRect(Root(), "Board", Vector2(1050, 1050));
    auto& grid = board.GetGameObject().AddComponent<Ui::GridLayoutGroup>();
    grid.SetConstraint(Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(7);
    grid.SetCellSize(Vector2(140, 140));
    grid.SetSpacing(Vector2(10, 10));
    // The first cell holds the sprite that is measured below; the others run through levels 1 to 7
    // of the chain, cell 1 showing level 2 and cell 7 level 1. The size of 10 given to each image
    // is replaced by the grid's cell size of 140.
    for (int i = 0; i < 49; ++i) {
        const std::string key = i == 0 ? "Fruit/Apple" : "Items/Flower_" + std::to_string(i % 7 + 1);
        Ui::UiFactory::CreateImage(board, "Cell", Vector2(10, 10), Color::White(), Ui::Sprite::Create(key));
    }
    Draw();
    std::string error;
    ASSERT_TRUE(renderer_->SavePng(DataDir() / "emoji-grid.png", error)) << error;
    // When set, the variable names an existing folder that receives a copy of the picture,
    // replacing an earlier one.
    if (const char* keep = std::getenv("QUILL_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(DataDir() / "emoji-grid.png",
                                   std::filesystem::path(keep) / "emoji-grid.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(resources_->Art()->SourceOf("Fruit/Apple"), SpriteArt::Source::Emoji);
    // The first cell's top-left corner on screen (y down): the grid starts at the board's top-left.
    const auto corner = board.GetWorldCorners()[1];
    const int left = static_cast<int>(corner.x);
    const int top = 1920 - static_cast<int>(corner.y);
    // What was drawn is the art made at exactly the cell's size, pixel for pixel: nothing was scaled up.
    const ArgbImage direct =
        resources_->Art()->Render("Fruit/Apple", SdlDrawer::ArtSize(140), SdlDrawer::ArtSize(140));
    // The loop below reads 140 columns, so the art must really have that size.
    ASSERT_EQ(direct.Width(), 140);
    int differing = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 140; ++x) {
            const auto want = Split(direct.At(x, y));
            const auto got = Split(renderer_->PixelAt(left + x, top + y));
            // Only fully opaque pixels are compared, since translucent edges are mixed with what
            // lies behind them. A difference of up to 8 in red or green is let pass as rounding.
            if (want.a == 255 && (std::abs(want.r - got.r) > 8 || std::abs(want.g - got.g) > 8)) {
                ++differing;
            }
        }
    }
    // Fewer than 196 of the 19600 pixels may differ; scaled art would be off along every outline.
    EXPECT_LT(differing, 140 * 140 / 100);
}

}  // namespace
}  // namespace Platform::Render

namespace Platform::Render {
namespace {

// Sends events through SDL's own queue and lets whole frames take them in, so the path from window
// to pointer, button and quit is covered together. Press and release go into separate frames, and
// the click counts only once both have arrived.
TEST_F(RenderTest, WindowCloseQuitsTheApplicationAndMouseBecomesThePointer) {
    std::string error;
    SdlRenderer::Options options;
    options.software = true;
    options.vsync = false;
    // Comes back empty when SDL cannot open a window, for instance on a machine with no display,
    // and the test is then skipped with the reason.
    auto window = SdlRenderer::Create(resources_, options, error);
    if (!window) {
        GTEST_SKIP() << "no video driver here: " << error;
    }
    int clicks = 0;
    auto& button = Ui::UiFactory::CreateButton(Root(), "Ok", "Ok");
    button.OnClick().AddListener([&] { ++clicks; });
    // The button needs its rectangle before a pointer can hit it.
    LayOut();
    window->Render();
    // A click in window pixels (y down) at the window's centre: the 540 x 960 window shows the canvas
    // at half size, so this is the canvas centre.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 270;
    press.button.y = 480;
    // The event carries the window's id, as one coming from the user would.
    press.button.windowID = window->WindowId();
    SDL_PushEvent(&press);
    RunFrame();
    // 270 and 480 from the top left of the window double to the canvas centre, where y comes out
    // the same counted from either end.
    EXPECT_EQ(Engine::Input::PointerPosition(), Vector2(540, 960));
    SDL_Event release{};  // not a copy: pushing scaled the press in place
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.x = 270;
    release.button.y = 480;
    release.button.windowID = window->WindowId();
    SDL_PushEvent(&release);
    RunFrame();
    EXPECT_EQ(clicks, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // This frame takes in the quit event; its result is not looked at, and the frame after it must
    // report that the application has stopped.
    RunFrame();
    EXPECT_FALSE(RunFrame());
}

}  // namespace
}  // namespace Platform::Render
