/*
 * Checks what the item view of a board cell puts on screen: generator icons, bump and shake
 * motion, the clock, action text, star badge, cross-fade, lock badge and shine. A test defines
 * items, places one on a cell, changes either the saved record or the view, runs frames and then
 * reads the result through the view or ItemViewProbe. Edits to a record reach the view through the
 * cell, so those tests refresh the cell and run frames or refresh the whole board before checking.
 * Calls made directly on the view are often checked with no frame in between, which pins down what
 * has to happen at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/ShineGraphic.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/BoardSwitcherLockPresenter.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Items/ItemAnimator.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/StarLevelPresenter.h"
#include "Support/BoardFixture.h"
#include "Support/ItemViewProbe.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;
using Platform::Testing::ItemViewProbe;

// Compares the four channels exactly, without a tolerance. That works here because the expected
// colours are spelled with float literals; a colour reached by blending would need a near
// comparison instead.
bool SameColour(const Platform::Ui::Color& a, const Platform::Ui::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class ItemPresenterTest : public Platform::Testing::BoardFixture {
protected:
    // The base set-up comes first because Define is inherited from it. The two Tool levels are
    // there for tests that just need some item on a cell; generators and chests are defined by the
    // tests that use them.
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
    }

    [[nodiscard]] ItemPresenter& View(int32_t index) const { return *Cell(index).Presenter; }
    // Reads the scale of the icon's parent, which is the object a bump moves, and takes x alone to
    // stand for the whole scale.
    [[nodiscard]] static float IconScale(const ItemPresenter& view) {
        return view.GetIconParent()->LocalScale().x;
    }
    // Folds four separate images into one word, so a single comparison checks both that the right
    // icon is on and that the others are off. Lightning and coin shown together give "several",
    // which no case expects, so the overlap fails the test.
    [[nodiscard]] std::string GeneratorIcon(int32_t index) const {
        const auto& view = View(index);
        std::vector<std::string> shown;
        if (ItemViewProbe::Shown(view.LightningImage)) {
            shown.emplace_back("lightning");
        }
        if (ItemViewProbe::Shown(view.InfinityIcon)) {
            shown.emplace_back("infinity");
        }
        if (ItemViewProbe::Shown(view.SoftCurrencyIcon)) {
            shown.emplace_back("coin");
        }
        if (ItemViewProbe::Shown(view.NonConsumingIcon)) {
            shown.emplace_back("free");
        }
        if (shown.size() > 1) {
            return "several";
        }
        return shown.empty() ? "none" : shown.front();
    }
};

// One row of the icon table: the costs of a tap, whether the generator has run out, whether energy
// is unlimited, and the word GeneratorIcon must answer.
struct SpawningIconCase {
    const char* name;
    int32_t energyCost;
    int32_t coinCost;
    bool empty;
    bool unlimitedEnergy;
    const char* icon;
};

class SpawningIconTest : public ItemPresenterTest, public ::testing::WithParamInterface<SpawningIconCase> {};

// The cell sets the icon every frame from the generator's readiness and costs, once its icon rests on it.
TEST_P(SpawningIconTest, TheGeneratorShowsOneIconForWhatATapCosts) {
    const auto& c = GetParam();
    Define("ToolBox1", "ToolBox", 1, [&c](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(4);
        d.SetRechargeTime(600);
        d.SetSpawnables({"Tool1"});
        d.EnergyCost = c.energyCost;
        d.SoftCurrencyCost = c.coinCost;
    });
    auto& cell = Place(30, "ToolBox1");
    // Runs the generator dry through its record after placing it. The refill is stamped with the
    // current time and the recharge time is 600, so the few frames below do not fill it again.
    if (c.empty) {
        RecordAt(30).itemsRemaining = 0;
        RecordAt(30).refillTime = Now();
    }
    resources->unlimitedEnergy = c.unlimitedEnergy;
    // The record and the energy flag were changed directly, so the cell is told to read its data
    // again before the frames run.
    cell.UpdateData(false);
    RunFrames(3);

    EXPECT_EQ(GeneratorIcon(30), c.icon);
    EXPECT_EQ(ItemViewProbe::Shown(View(30).SidesImage), !c.empty) << "the energy sides follow readiness";
    EXPECT_EQ(ItemViewProbe{View(30)}.Flag(ItemAnimator::IsReadyToSpawn), !c.empty);
}

// The rows fix the order of precedence. An empty generator shows nothing, whatever it costs.
// Otherwise an energy cost decides first: 1 energy and 5 coins give the lightning, and unlimited
// energy turns the lightning into infinity. The coin needs an energy cost of 0, and with both
// costs at 0 the "free" icon remains.
INSTANTIATE_TEST_SUITE_P(
    Costs, SpawningIconTest,
    ::testing::Values(SpawningIconCase{"NotReady", 1, 0, true, false, "none"},
                      SpawningIconCase{"NotReadyCoinsAndUnlimited", 1, 5, true, true, "none"},
                      SpawningIconCase{"Energy", 1, 0, false, false, "lightning"},
                      SpawningIconCase{"EnergyUnlimited", 1, 0, false, true, "infinity"},
                      SpawningIconCase{"EnergyBeatsCoins", 1, 5, false, false, "lightning"},
                      SpawningIconCase{"Coins", 0, 5, false, false, "coin"},
                      SpawningIconCase{"Nothing", 0, 0, false, false, "free"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPresenterTest, AnEmptiedCellShowsNoGeneratorIconAndNoMarks) {
    Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(4);
        d.SetSpawnables({"Tool1"});
        d.EnergyCost = 1;
    });
    auto& cell = Place(30, "ToolBox1");
    RunFrames(3);
    // Proves the icon was on before the item goes; without this the "none" below could pass on a
    // view that had shown nothing at all.
    ASSERT_EQ(GeneratorIcon(30), "lightning");

    // Removes the item but not the cell: the same view is read again afterwards and must have been
    // reset.
    cell.DestroySelf();
    RunFrames(2);
    EXPECT_EQ(GeneratorIcon(30), "none");
    EXPECT_FALSE(ItemViewProbe::Shown(View(30).SidesImage));
    EXPECT_FALSE(View(30).IsCheckMarkActive());
    EXPECT_EQ(View(30).GetIcon(), nullptr) << "the icons are cleared";
}

// The sequence is bump, two frames, second bump, one frame, ten frames. The scale has to be back
// at exactly 1 at the end, so the two punches must not add up or leave a remainder behind.
TEST_F(ItemPresenterTest, ABumpPunchesTheIconOnUnscaledTimeAndASecondOneFinishesTheFirst) {
    Place(3, "Tool1");
    auto& view = View(3);
    Platform::Engine::Time::SetTimeScale(0);  // a paused game still bumps

    view.Bump();
    RunFrames(2);
    EXPECT_GT(IconScale(view), 1.1F) << "0.35 up at the peak of the punch";
    view.Bump();
    // No frame runs between the second Bump() and this check, so Bump() itself must put the scale
    // back to 1 before it starts the new punch. Starting from the enlarged scale would make the
    // icon grow with each quick tap.
    EXPECT_FLOAT_EQ(IconScale(view), 1) << "the running bump ended at once";
    RunFrames(1);
    EXPECT_GT(IconScale(view), 1.0F) << "and the new one started afresh";
    RunFrames(10);  // 0.16 s
    EXPECT_FLOAT_EQ(IconScale(view), 1);
    // The time scale is global, so it is set back to 1 for whatever runs next.
    Platform::Engine::Time::SetTimeScale(1);
}

TEST_F(ItemPresenterTest, AShakeDoesNotFinishARunningBump) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.Bump();
    RunFrames(2);
    // Two frames in, the bump is near its peak, as the test above shows. Had the shake ended the
    // bump the way a second bump does, the scale would drop to 1 and no longer equal this value.
    const float mid = IconScale(view);
    view.ShakeIcon();
    EXPECT_FLOAT_EQ(IconScale(view), mid);
    RunFrames(1);
    EXPECT_NE(view.GetIconParent()->LocalRotationZ(), 0) << "the shake runs alongside";
}

// Puts an opening chest and a bubble on the board together and lets the same 30 seconds pass for
// both, so the difference in clock colour comes from the kind of item and not from the time.
TEST_F(ItemPresenterTest, BubblesFillTheClockRedWhileChestsFillItDark) {
    Define("Chest1", "Chest", 1, [](ItemData& d) {
        d.SetIsChest(true);
        d.OpeningTime = 100;
        d.SetItemCount(2);
    });
    auto& chest = Place(7, "Chest1");
    chest.StartOpening();
    Place(8, "Tool1");
    // Turns a plain item into a bubble through its record. Its refillTime serves as the start of
    // the bubble's clock.
    RecordAt(8).bubble = true;
    RecordAt(8).refillTime = Now();
    AdvanceSeconds(30);
    RefreshAll();

    ASSERT_TRUE(ItemViewProbe{View(7)}.Clock());
    EXPECT_TRUE(SameColour(View(7).ClockFill->GetColor(), Platform::Ui::Color(0, 0, 0, 0.5F)));
    ASSERT_TRUE(ItemViewProbe{View(8)}.Clock());
    EXPECT_TRUE(SameColour(View(8).ClockFill->GetColor(), Platform::Ui::Color(1, 0.12F, 0.33F, 0.74F)));
    // Half the clock after 30 seconds corresponds to a bubble that lasts 60 seconds.
    EXPECT_FLOAT_EQ(ItemViewProbe{View(8)}.ClockFill(), 0.5F);
    EXPECT_TRUE(ItemViewProbe::Shown(View(8).BubbleImage));
}

// Text and visibility are not symmetrical: an empty text switches the label off, while a later
// text is stored but leaves it off. Callers therefore have to call SetActionTextActive(true) again
// after clearing the text. The label is switched on first so that the hiding can be seen.
TEST_F(ItemPresenterTest, AnEmptyActionTextHidesItAndATextNeverShowsIt) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.SetActionText("Open");
    view.SetActionTextActive(true);
    view.SetActionText("");
    EXPECT_FALSE(ItemViewProbe::Shown(view.IconText));

    view.SetActionText("Open");
    EXPECT_FALSE(ItemViewProbe::Shown(view.IconText));
    EXPECT_EQ(view.IconText->GetText(), "Open");
}

TEST_F(ItemPresenterTest, AnUnopenedChestsOpenFollowsALanguageChangeAtOnce) {
    auto table = std::make_shared<Platform::Localization::LanguageSource>();
    // The codes in brackets in the header are the ones passed to SetCurrentLanguageCode. The Desc
    // column is left empty, hence the two commas in a row.
    ASSERT_TRUE(table->ImportCsv("Key,Type,Desc,English [en],German [de]\nGeneral/Open,Text,,Open,Öffnen\n"));
    Platform::Localization::LocalizationManager::AddSource(table);
    Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
    Define("Chest1", "Chest", 1, [](Gameplay::Data::ItemData& d) {
        d.SetIsChest(true);
        d.OpeningTime = 600;
        d.SetItemCount(2);
    });
    Place(4, "Chest1");
    // The test sets no action text itself; the cell writes the translated "Open" for a chest that
    // has not been started.
    RunFrame();
    ASSERT_EQ(View(4).IconText->GetText(), "Open");

    Platform::Localization::LocalizationManager::SetCurrentLanguageCode("de");
    RunFrame();
    EXPECT_EQ(View(4).IconText->GetText(), "Öffnen");
    // Sources and language are global, so they are dropped again for later tests.
    Platform::Localization::LocalizationManager::Reset();
}

// While locked, SetBigIcon ignores both a null and another sprite. The null is tried as well
// because clearing could easily take a path of its own past the lock. After FreeBigIcon() the same
// null clears the picture, which the probe reports as an empty name.
TEST_F(ItemPresenterTest, ALockedBigIconStaysAsItWasEvenForNone) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.SetBigIcon(Platform::Ui::Sprite::Create("TeleportToRight"));
    view.LockBigIcon();
    view.SetBigIcon(nullptr);
    view.SetBigIcon(Platform::Ui::Sprite::Create("TeleportToLeft"));
    EXPECT_EQ(ItemViewProbe{view}.BigIcon(), "TeleportToRight");

    view.FreeBigIcon();
    view.SetBigIcon(nullptr);
    EXPECT_EQ(ItemViewProbe{view}.BigIcon(), "");
}

TEST_F(ItemPresenterTest, TheBigIconReachesOneCellBelowItsCell) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.SetBigIcon(Platform::Ui::Sprite::Create("TeleportToRight"));
    // Measures the cell instead of naming a number, so the test holds for any cell size: a cell
    // 100 high expects a lower offset of -100.
    const float cell = view.GetComponent<Platform::Ui::RectTransform>()->GetRect().height;
    EXPECT_FLOAT_EQ(view.BigIconImage->GetComponent<Platform::Ui::RectTransform>()->OffsetMin().y, -cell);
}

TEST_F(ItemPresenterTest, TheAnimatorTakesOneLookAtATimeEnlargedFirst) {
    Place(3, "Tool1");
    auto& view = View(3);
    // Asks the animator anew on each call, so the same lambda can be used after every step.
    const auto state = [&view] { return view.Animator->GetAnimator()->CurrentState(); };
    RunFrames(1);
    EXPECT_EQ(state(), ItemAnimator::IdleState);

    // On, off and on again within one frame: the last call has to win, with no trace of the
    // switch-off in between.
    view.SetMatchHighlightActive(true);
    view.SetMatchHighlightActive(false);
    view.SetMatchHighlightActive(true);
    RunFrames(1);
    EXPECT_EQ(state(), ItemAnimator::MergeHintState);
    EXPECT_TRUE(ItemViewProbe::Shown(view.MergeHintGlow));

    // The highlight is still on here, so this shows that enlarging takes precedence over the merge
    // hint and also hides its glow. The twelve frames leave time for the change of state and the
    // growth.
    view.Enlarge();
    RunFrames(12);
    EXPECT_EQ(state(), ItemAnimator::EnlargedState);
    EXPECT_FALSE(ItemViewProbe::Shown(view.MergeHintGlow));
    // Enlarging scales the view's own transform, unlike a bump, which scales the icon's parent
    // inside it.
    EXPECT_GT(view.GetTransform().LocalScale().x, 1.1F);

    // Both requests are withdrawn; with the highlight left on, the view would have a reason to go
    // to the merge hint and not to idle.
    view.ResetEnlarge();
    view.SetMatchHighlightActive(false);
    RunFrames(12);
    EXPECT_EQ(state(), ItemAnimator::IdleState);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1);
}

// Switching the script must switch the engine's animator in the same call, as no frame runs before
// either check.
TEST_F(ItemPresenterTest, TheAnimatorRunsOnlyWhileTheScriptIsActive) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.Animator->SetEnabled(false);
    EXPECT_FALSE(view.Animator->GetAnimator()->Enabled());
    view.Animator->SetEnabled(true);
    EXPECT_TRUE(view.Animator->GetAnimator()->Enabled());
}

// The first three flags are the input, the next three say which parts must be visible: the badge
// as a whole, the ordinary star and the maximum star. The label is compared only for rows that
// show the ordinary star.
struct StarCase {
    const char* name;
    bool hasStar;
    bool enabled;
    bool isMax;
    bool badge, regular, maxStar;
    const char* label;
};

class StarBadgeTest : public ItemPresenterTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarBadgeTest, TheBadgeShowsTheStarLevelOrTheMaxStar) {
    const auto& c = GetParam();
    auto data = std::make_shared<ItemData>();
    data->Identifier = "Tool3";
    // Without this branch the data carries no star attribute at all, which is a different case
    // from an attribute that is present but disabled.
    if (c.hasStar) {
        auto star = std::make_shared<Gameplay::Data::StarLevelAttribute>();
        star->StarLevel = 3;
        star->SetIsEnabled(c.enabled);
        data->SetStarLevelAttribute(star);
    }
    Place(3, "Tool1");
    auto& view = View(3);
    // Feeds the view separate data, not that of the placed item, and checks it before any frame
    // runs, so the cell has no turn to draw its own item over it.
    view.UpdateVisualization(*data, c.isMax);
    const auto& badge = *view.StarLevelPresenter;
    EXPECT_EQ(badge.GetGameObject().ActiveSelf(), c.badge);
    EXPECT_EQ(ItemViewProbe::Shown(badge.RegularStar), c.regular);
    EXPECT_EQ(ItemViewProbe::Shown(badge.MaxLevelStar), c.maxStar);
    if (c.regular) {
        EXPECT_EQ(badge.StarLevelLabel->GetText(), c.label);
    }
}

// At star level 3, the ordinary row shows the star with "3", while the maximum row swaps it for
// the other star. A missing and a disabled attribute both hide the whole badge.
INSTANTIATE_TEST_SUITE_P(Stars, StarBadgeTest,
                         ::testing::Values(StarCase{"Regular", true, true, false, true, true, false, "3"},
                                           StarCase{"Max", true, true, true, true, false, true, ""},
                                           StarCase{"None", false, true, false, false, false, false, ""},
                                           StarCase{"Disabled", true, false, false, false, false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The view keeps its own icon object and gives it the new picture, while a temporary copy carries
// the old one. References to the icon therefore stay good throughout the fade.
TEST_F(ItemPresenterTest, ACrossFadeKeepsTheOldPictureInACopyThatFadesOutAndGoes) {
    Place(3, "Tool1");
    auto& view = View(3);
    view.SetIconTo(Platform::Ui::Sprite::Create("backpack1"));
    auto* holder = view.GetIconParent();
    const int siblings = holder->Parent()->ChildCount();

    view.FadeIconTo(Platform::Ui::Sprite::Create("BackpackOpenSprite"), false);
    ASSERT_EQ(holder->Parent()->ChildCount(), siblings + 1);
    // The copy stands directly after the original among its siblings, and its first child holds
    // the old picture.
    const auto* copy = holder->Parent()->GetChild(holder->GetSiblingIndex() + 1);
    const auto* old = copy->GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>();
    EXPECT_EQ(old->GetSprite()->Name(), "backpack1");
    EXPECT_EQ(ItemViewProbe{view}.Icon(), "BackpackOpenSprite");
    EXPECT_FLOAT_EQ(view.GetIcon()->Alpha(), 0);

    RunFrames(15);  // 0.24 s
    // The child count is back where it began, so the copy was removed and not merely made
    // invisible; otherwise one would pile up with each fade.
    EXPECT_EQ(holder->Parent()->ChildCount(), siblings);
    EXPECT_FLOAT_EQ(view.GetIcon()->Alpha(), 1);
}

TEST_F(ItemPresenterTest, TheLockBadgeIsMadeFromTheTemplateUnderTheView) {
    Place(3, "Tool1");
    auto& view = View(3);
    // The call returns a more general type, so the cast also checks that the badge is of the
    // expected kind.
    auto* badge = dynamic_cast<Board::BoardSwitcherLockPresenter*>(view.SetupLockPresenter(12, true));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform().Parent(), &view.GetTransform());
    EXPECT_EQ(badge->LevelNumberLabel->GetText(), "12");
    EXPECT_TRUE(badge->TapIndicator->ActiveSelf());
    EXPECT_NE(badge, &Board::BoardSwitcherLockPresenter::Template()) << "a copy, the template stays";
}

TEST_F(ItemPresenterTest, TheShineIsCutToTheIconAndHidesTheCopyItself) {
    Place(3, "Tool1");
    auto& view = View(3);
    const auto* icon = view.GetIcon();
    ASSERT_NE(icon, nullptr);
    // The template is read from the global InfoManager instance, which has to exist by now.
    view.AddShiningEffect(icon->GetGameObject(), UI::InfoManager::instance->shiningEffectTemplate.Get());

    // Stops the test if the copy was not added, since the next line reaches for the second child.
    ASSERT_EQ(view.GetIconParent()->ChildCount(), 2);
    auto& copy = view.GetIconParent()->GetChild(1)->GetGameObject();
    ASSERT_NE(copy.GetComponent<Platform::Ui::Mask>(), nullptr);
    // The copy lends its shape to the mask without being drawn, so the icon is not painted twice.
    EXPECT_FALSE(copy.GetComponent<Platform::Ui::Mask>()->ShowMaskGraphic());
    EXPECT_NE(copy.GetComponentInChildren<Platform::Ui::ShineGraphic>(), nullptr);
    EXPECT_EQ(view.GetIcon(), icon) << "the icon itself stays the main one";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
