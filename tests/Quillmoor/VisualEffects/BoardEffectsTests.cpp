/*
 * Runs the board's visual effects against a simulated board and checks when they appear, change
 * and vanish. BoardEffectsTest wires a fake backpack, an items controller and the effects into one
 * board; its tests then drag with a scripted pointer or call an effect directly, and step frames
 * of 16 ms. Effects are destroyed while the frames run, so the tests keep weak ObjectRefs and take
 * a null as proof that one has gone. CoinBurstTest builds on the same fixture, adding a controller
 * loaded from its asset and an audio recorder that stamps sounds with their frame. Setup order
 * matters throughout: bindings are made before anything is injected from the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Gameplay/Data/BackpackAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectPresenter.h"
#include "Quillmoor/VisualEffects/LinkedEffect.h"
#include "Quillmoor/VisualEffects/Silhouette.h"
#include "Quillmoor/VisualEffects/UnlockEffect.h"
#include "Quillmoor/VisualEffects/VisualEffectsController.h"
#include "Quillmoor/VisualEffects/VisualEffectsInstaller.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/BoardFixture.h"
#include "Support/BoardPointerDriver.h"
#include "Support/ItemViewProbe.h"
#include "Support/NullBackpackController.h"

namespace Tarnwick::Quillmoor::VisualEffects {
namespace {

using Gameplay::Data::ItemData;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Testing::ItemViewProbe;
using SoundType = Gameplay::SoundDefinitions::SoundType;

// A backpack whose single flag answers both the question whether there is room and the attempt to
// add an item, so the two can't disagree during a drag. A test flips `room` before the drag
// starts.
class FakeBackpack final : public Tarnwick::Quillmoor::Testing::NullBackpackController {
public:
    [[nodiscard]] bool HasRoom() const override { return room; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> /*item*/) override {
        return room;
    }
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken /*ct*/) override {
        // Already completed, so a caller that awaits the opening goes on without needing another
        // frame.
        return Platform::Async::Task<>::CompletedTask();
    }
    bool room = true;
};

// Every sound, with the frame it was asked in.
class RecordingAudio final : public Audio::IAudioController {
public:
    void PlaySound(SoundType type, float weight) override {
        // The frame number lets the coin test measure the spacing of the sounds in whole frames
        // rather than in wall-clock time.
        sounds.push_back({type, weight, Platform::Engine::Time::FrameCount()});
    }
    void MuteSFX(bool /*isMuted*/) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool /*isMuted*/) override {}
    struct Sound {
        SoundType type;
        float weight;
        int64_t frame;
    };
    std::vector<Sound> sounds;
};

class BoardEffectsTest : public Platform::Testing::BoardFixture {
protected:
    // The base fixture comes first because the rest works on what it creates. The fake backpack is
    // put into the services before Rebind(), and the items controller is built afterwards from the
    // settings aggregate held there. Only then does the manager receive the services, and the
    // effects are set up last, when the container they are given already has its bindings.
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(4);
            d.SetSpawnables({"Tool1"});
        });
        Define("backpack1", "backpack", 1, [](ItemData& d) {
            d.BackpackAttribute = std::make_shared<Gameplay::Data::BackpackAttribute>();
            d.BackpackAttribute->SetIsEnabled(true);
        });
        services.backpackController = backpack;
        Rebind();
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        Manager().SetupWith(services);
        container->Bind<Backpack::IBackpackController>().FromInstance(backpack);
        // The manager belongs to the fixture and is reached by reference, so the container gets a
        // pointer that must not delete it. The same holds for the controls below.
        container->Bind<Board::IItemManager>().FromInstance(
            Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        container->Bind<Board::IControls>().FromInstance(Platform::Di::NonOwning<Board::IControls>(&Input()));
        effects->Setup(haptics, *container, Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
    }

    // Gives the live effects of one type in a cell's list. Entries can outlast their effect as
    // null references, which are skipped here. The raw pointers returned are good only until the
    // next frame that may destroy an effect, so callers wrap them in an ObjectRef before running
    // frames.
    [[nodiscard]] std::vector<LinkedEffect*> Effects(int32_t index, int32_t type) const {
        std::vector<LinkedEffect*> found;
        for (const auto& effect : Cell(index).linkedEffects) {
            if (auto* live = effect.Get(); live != nullptr && live->type == type) {
                found.push_back(live);
            }
        }
        return found;
    }
    [[nodiscard]] Vector2 At(int32_t index) const { return pointer.CentreOf(Cell(index)); }
    // A shake turns the icon's parent, so a rotation other than zero means that a shake is in
    // progress.
    [[nodiscard]] float IconRotation(int32_t index) const {
        return Cell(index).Presenter->GetIconParent()->LocalRotationZ();
    }

    std::shared_ptr<FakeBackpack> backpack = std::make_shared<FakeBackpack>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    // The driver runs the game through this callback, so pointer movement also lets board time
    // pass.
    Platform::Testing::BoardPointerDriver pointer{[this] { RunFrame(); }};
};

// The effect must survive idle frames, so that its end can be put down to the spawn and not to a
// timer. Its object is held weakly from before the spawn, and the cell's list is checked as well,
// since a dead entry left there would still count as an element.
TEST_F(BoardEffectsTest, ATapEffectGoesAfterTheFirstItemItsGeneratorSpawns) {
    auto& generator = Place(30, "ToolBox1");
    generator.ShowTapEffect();
    ASSERT_EQ(Effects(30, LinkedEffect::GeneratorTap).size(), 1U);
    Platform::Engine::ObjectRef<GameObject> shown(
        &Effects(30, LinkedEffect::GeneratorTap)[0]->GetGameObject());
    RunFrames(3);
    ASSERT_NE(shown.Get(), nullptr) << "it stays until something is spawned";

    ASSERT_TRUE(generator.SpawnItem());
    RunFrames(1);
    EXPECT_EQ(shown.Get(), nullptr);
    EXPECT_TRUE(Cell(30).linkedEffects.empty()) << "it leaves the cell's list too";
}

// The swap carries the effect from cell 30 to cell 31, where no item was placed. It is still
// listed there right after the swap and ends only once a frame has run.
TEST_F(BoardEffectsTest, ATapEffectReStuckWithNoActionsLeftGoesOnTheNextFrame) {
    auto& generator = Place(30, "ToolBox1");
    generator.ShowTapEffect();
    Platform::Engine::ObjectRef<GameObject> shown(
        &Effects(30, LinkedEffect::GeneratorTap)[0]->GetGameObject());
    Manager().SwapLinkedEffects(Cell(30), Cell(31));
    ASSERT_EQ(Effects(31, LinkedEffect::GeneratorTap).size(), 1U);
    RunFrames(1);
    EXPECT_EQ(shown.Get(), nullptr);
}

// The generator keeps one reference in `tapEffect`, which the second call replaces. The first
// object is therefore held separately, and a frame is run before it is expected to be gone.
TEST_F(BoardEffectsTest, ANewTapEffectEndsTheOneBefore) {
    auto& generator = Place(30, "ToolBox1");
    generator.ShowTapEffect();
    Platform::Engine::ObjectRef<GameObject> first(&generator.tapEffect->GetGameObject());
    generator.ShowTapEffect();
    RunFrames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(generator.tapEffect.Get(), nullptr);
}

// The glow is placed from the icon's position, 0.45 of a world unit below it, and two frames let
// it catch up before the comparison. SpawningEnded() only has to be noticed by the next frame.
TEST_F(BoardEffectsTest, TheGlowFollowsItsGeneratorUntilItStopsSpawning) {
    auto& generator = Place(30, "ToolBox1");
    effects->SpawnerGlow(generator);
    // at() throws when there is no glow, which fails the test cleanly where an index into an empty
    // vector would be undefined.
    auto* glow = Effects(30, LinkedEffect::GeneratorGlow).at(0);
    Platform::Engine::ObjectRef<GameObject> shown(&glow->GetGameObject());
    RunFrames(2);
    const auto icon = Cell(30).Presenter->GetIconParent()->Position();
    EXPECT_NEAR(glow->GetTransform().Position().y, icon.y - 0.45F * Board::Controls::WorldUnit, 1.0F);

    generator.SpawningEnded();
    RunFrames(1);
    EXPECT_EQ(shown.Get(), nullptr);
}

// The effect hangs on a plain UI object here, with -1 in place of a cell index. Hiding the object
// is enough to end the effect; it doesn't have to be destroyed.
TEST_F(BoardEffectsTest, AnObjectLinkGoesWhenItsObjectIsHidden) {
    auto& target = Platform::Ui::UiFactory::CreateRect(Cell(0).GetTransform(), "Target", {50, 50});
    auto* tap = effects->SpawnTapTextEffect(target.GetGameObject(), -1, 0, {0, 0.4F, 0}, true);
    ASSERT_NE(tap, nullptr);
    Platform::Engine::ObjectRef<GameObject> shown(&tap->GetGameObject());
    RunFrames(2);
    ASSERT_NE(shown.Get(), nullptr);
    EXPECT_EQ(tap->type, 0) << "an object link keeps no type";

    target.GetGameObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(shown.Get(), nullptr);
}

// The hover is listed under the dragged cell, 21, and not under the cell beneath the pointer, so
// one object is followed through the whole drag. It starts at scale 0, grows over the equal Tool1
// in cell 22 and shrinks back over the Tool2 in cell 23, which is of another level.
TEST_F(BoardEffectsTest, TheMergeHoverGrowsOverAMergeableCellAndGoesOnRelease) {
    Place(21, "Tool1");
    Place(22, "Tool1");
    Place(23, "Tool2");
    pointer.Press(At(21));
    // A short move first, because the press alone isn't yet taken as a drag; the assertion below
    // confirms that the drag has begun before the hover is looked for.
    pointer.MoveTo(At(21) + Vector2{60, 0}, 3);
    ASSERT_EQ(Input().dragged, &Cell(21));
    auto hovers = Effects(21, LinkedEffect::MergeHover);
    ASSERT_EQ(hovers.size(), 1U);
    Platform::Engine::ObjectRef<LinkedEffect> hover(hovers[0]);
    EXPECT_FLOAT_EQ(hover->GetTransform().LocalScale().x, 0);

    pointer.MoveTo(At(22), 2);
    RunFrames(10);  // 0.16 s
    EXPECT_FLOAT_EQ(hover->GetTransform().LocalScale().x, 1) << "full in 0.15 s over an equal item";
    EXPECT_TRUE(hover->sizedFull);

    pointer.MoveTo(At(23), 2);
    RunFrames(10);
    EXPECT_FLOAT_EQ(hover->GetTransform().LocalScale().x, 0) << "gone again over another level";

    pointer.Release();
    RunFrames(1);
    EXPECT_EQ(hover.Get(), nullptr);
}

// The generator in cell 22 has no items left and a refill time of now, which makes it a waiting
// one that a skip can shorten. The skip is 30 minutes and the text shows all of it, as "-30m 0s".
// Over the plain Tool1 the text drops to scale 0 within a frame, unlike the merge hover, which is
// given ten frames to shrink.
TEST_F(BoardEffectsTest, ATimeSkipOverAWaitingGeneratorShowsTheTimeItTakesOff) {
    Define("Skip1", "Skip", 1, [](ItemData& d) {
        d.TimeSkipAttribute = std::make_shared<Gameplay::Data::TimeSkipAttribute>();
        d.TimeSkipAttribute->SetIsEnabled(true);
        d.TimeSkipAttribute->SkipMinutes = 30;
    });
    Define("ToolBox2", "ToolBox", 2, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(4);
        d.SetRechargeTime(3600);
        d.SetSpawnables({"Tool1"});
    });
    Place(21, "Skip1");
    Place(22, "ToolBox2");
    RecordAt(22).itemsRemaining = 0;
    RecordAt(22).refillTime = Now();
    Place(23, "Tool1");
    pointer.Press(At(21));
    pointer.MoveTo(At(21) + Vector2{60, 0}, 3);
    auto hovers = Effects(21, LinkedEffect::TextHover);
    ASSERT_EQ(hovers.size(), 1U);
    Platform::Engine::ObjectRef<LinkedEffect> hover(hovers[0]);

    pointer.MoveTo(At(22), 2);
    RunFrames(10);
    EXPECT_FLOAT_EQ(hover->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(hover->GetGameObject().GetComponentInChildren<Platform::Ui::Text>(true)->GetText(), "-30m 0s");

    pointer.MoveTo(At(23), 2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(hover->GetTransform().LocalScale().x, 0) << "no skip for a plain item: gone at once";
    pointer.Release();
    RunFrames(1);
    EXPECT_EQ(hover.Get(), nullptr);
}

// The icon is read twice during one stay: after 2 frames it is turned, and 20 frames (0.32 s)
// later it is level again. A shake restarted on each frame of the stay would leave it turned.
// Moving to the empty cell 30 and back makes a new entry, which has to shake again. The backpack
// must not look open at any point where it is checked, since nothing would fit.
TEST_F(BoardEffectsTest, AFullBackpackShakesOncePerEntryAndLeavingClosesIt) {
    Place(21, "Tool1");
    Place(22, "backpack1");
    backpack->room = false;
    pointer.Press(At(21));
    pointer.MoveTo(At(21) + Vector2{60, 0}, 3);
    ASSERT_EQ(Input().dragged, &Cell(21));

    pointer.MoveTo(At(22), 2);
    RunFrames(2);
    EXPECT_NE(IconRotation(22), 0) << "shaken on entry";
    RunFrames(20);
    EXPECT_FLOAT_EQ(IconRotation(22), 0) << "and not again while it stays";
    EXPECT_FALSE(ItemViewProbe{*Cell(22).Presenter}.Enlarged());

    pointer.MoveTo(At(30), 2);
    pointer.MoveTo(At(22), 2);
    RunFrames(2);
    EXPECT_NE(IconRotation(22), 0) << "a second entry shakes again";
    pointer.Release();
}

// The fake has room unless told otherwise, so entering the cell takes the opening path: the view
// is enlarged and its icon swapped. Leaving for an empty cell has to undo the enlargement within a
// frame, without waiting for the release.
TEST_F(BoardEffectsTest, ABackpackWithRoomOpensUnderTheDraggedItemAndClosesWhenItLeaves) {
    Place(21, "Tool1");
    Place(22, "backpack1");
    pointer.Press(At(21));
    pointer.MoveTo(At(21) + Vector2{60, 0}, 3);
    pointer.MoveTo(At(22), 2);
    RunFrames(1);
    EXPECT_TRUE(ItemViewProbe{*Cell(22).Presenter}.Enlarged());
    EXPECT_EQ(ItemViewProbe{*Cell(22).Presenter}.Icon(), "BackpackOpenSprite");

    pointer.MoveTo(At(30), 2);
    RunFrames(1);
    EXPECT_FALSE(ItemViewProbe{*Cell(22).Presenter}.Enlarged());
    pointer.Release();
}

// Room is left at true, so a reaction to the dragged item would show as an enlarged view, while a
// refusal would show as a turned icon. Both are checked, because either one alone would miss the
// other reaction.
TEST_F(BoardEffectsTest, ABackpackDraggedOverTheBackpackNeitherOpensNorShakesIt) {
    Place(21, "backpack1");
    Place(22, "backpack1");
    pointer.Press(At(21));
    pointer.MoveTo(At(21) + Vector2{60, 0}, 3);
    ASSERT_EQ(Input().dragged, &Cell(21));
    pointer.MoveTo(At(22), 2);
    RunFrames(2);
    EXPECT_FALSE(ItemViewProbe{*Cell(22).Presenter}.Enlarged());
    EXPECT_FLOAT_EQ(IconRotation(22), 0);
    pointer.Release();
}

// A time scale of 0 stops scaled time, so whatever progress the effect makes must come from
// unscaled time.
TEST_F(BoardEffectsTest, TheUnlockEffectGrowsAndFadesOnUnscaledTimeThenGoes) {
    auto& copy = Platform::Ui::UiFactory::CreateImage(Cell(0).GetTransform(), "Box", {100, 100});
    auto& effect = copy.GetGameObject().AddComponent<UnlockEffect>();
    Platform::Engine::ObjectRef<GameObject> shown(&copy.GetGameObject());
    Platform::Engine::Time::SetTimeScale(0);

    RunFrames(30);
    // Live time runs 1.45 times as fast as the clock: 30 frames x 0.016 s x 1.45 = 0.696. That
    // gives a scale of 1.25 + 0.6 x 0.696 = 1.668 and an alpha of 1 - (0.696 - 0.3) = 0.604.
    const float t = 30 * 0.016F * 1.45F;
    EXPECT_NEAR(effect.liveTime, t, 1e-4);
    EXPECT_NEAR(copy.GetTransform().LocalScale().x, 1.25F + 0.6F * t, 1e-4);
    EXPECT_NEAR(copy.GetColor().a, 1 - (t - 0.3F), 1e-4);

    // By the same formula alpha reaches 0 at a live time of 1.3. After 55 frames in all it stands
    // at 1.276 and the object is still there; two frames later it has passed 1.3.
    RunFrames(25);  // t 1.28
    EXPECT_NE(shown.Get(), nullptr);
    RunFrames(2);  // t 1.35
    EXPECT_EQ(shown.Get(), nullptr);
    // The time scale is static and would stay at 0 for later tests. The checks above are EXPECTs,
    // so a failed one still lets the test reach this line.
    Platform::Engine::Time::SetTimeScale(1);
}

// The burst shows the icon as it was before the reveal: the copy still carries the box sprite
// although the record is already unboxed.
TEST_F(BoardEffectsTest, ARevealedBoxBurstsOpenInACopyOfItsIcon) {
    Place(10, "Tool1");
    RecordAt(10).boxed = true;
    // Redraws the cell so that its icon is the box when the reveal copies it; setting the flag on
    // the record alone doesn't touch the view.
    Cell(10).UpdateData(false);
    auto& view = *Cell(10).Presenter;
    // Counted before the reveal, this is also the index at which the new copy will be found.
    const int children = view.GetTransform().ChildCount();

    Manager().RevealBox(Cell(10));
    ASSERT_EQ(view.GetTransform().ChildCount(), children + 1);
    auto& copy = view.GetTransform().GetChild(children)->GetGameObject();
    EXPECT_NE(copy.GetComponent<UnlockEffect>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Platform::Ui::Image>()->GetSprite()->Name(), "Board/Box");
    EXPECT_FALSE(RecordAt(10).boxed);
}

class CoinBurstTest : public BoardEffectsTest {
protected:
    void SetUp() override {
        BoardEffectsTest::SetUp();
        // Bound before Inject() below, which takes the controller's audio from this container.
        container->Bind<Audio::IAudioController>().FromInstance(audio);
        controller = VisualEffectsController::Load();
        container->Inject(*controller);
        parent = &Platform::Ui::UiFactory::CreateRect(Cell(0).GetTransform(), "Reward", {100, 100});
    }
    // The burst is the first child of `parent` and holds all its coins from the start, inactive
    // until their turn, so the active ones are counted instead of the children. With no burst the
    // answer is 0.
    [[nodiscard]] int ShownCoins() const {
        int shown = 0;
        if (parent->ChildCount() == 0) {
            return 0;
        }
        const auto& burst = *parent->GetChild(0);
        for (int i = 0; i < burst.ChildCount(); ++i) {
            shown += burst.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<VisualEffectsController> controller;
    Platform::Ui::RectTransform* parent = nullptr;
};

TEST_F(CoinBurstTest, TwentyFiveCoinsShowTenOneAfterAnotherEachWithABling) {
    auto play = controller->PlayGainCoins(*parent, 25, {});
    RunFrames(1);
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(parent->GetChild(0)->ChildCount(), 10);
    EXPECT_EQ(ShownCoins(), 1);

    RunFrames(10);  // 0.176 s
    EXPECT_EQ(ShownCoins(), 2);
    RunFrames(75);  // 1.376 s: the tenth at 1.35 s
    EXPECT_EQ(ShownCoins(), 10);
    ASSERT_EQ(audio->sounds.size(), 10U);
    for (std::size_t i = 0; i < audio->sounds.size(); ++i) {
        EXPECT_EQ(audio->sounds[i].type, SoundType::ResourceBling);
        EXPECT_FLOAT_EQ(audio->sounds[i].weight, 1);
        if (i > 0) {
            // 0.15 s apart: 9 or 10 frames of 16 ms.
            const auto gap = audio->sounds[i].frame - audio->sounds[i - 1].frame;
            EXPECT_TRUE(gap == 9 || gap == 10) << gap;
        }
    }
    RunFrames(60);  // the last coin's 0.75 s
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(parent->ChildCount(), 0) << "the burst goes when done";
}

// An amount of 0 is raised to one coin, with its sound. The 60 further frames are 0.96 s, longer
// than the 0.75 s a coin lasts.
TEST_F(CoinBurstTest, NoCoinsStillShowOne) {
    auto play = controller->PlayGainCoins(*parent, 0, {});
    RunFrames(1);
    EXPECT_EQ(parent->GetChild(0)->ChildCount(), 1);
    EXPECT_EQ(audio->sounds.size(), 1U);
    RunFrames(60);
    EXPECT_TRUE(play.IsCompleted());
}

// The cancel comes after 3 frames (0.048 s), when one coin is out and the second isn't due until
// 0.15 s. The task must still complete, so that whoever awaits it isn't left hanging, and the
// burst object must be removed.
TEST_F(CoinBurstTest, CancellingStopsTheBurstAndTakesItAway) {
    Platform::Async::CancellationTokenSource cancel;
    auto play = controller->PlayGainCoins(*parent, 5, cancel.Token());
    RunFrames(3);
    cancel.Cancel();
    RunFrames(2);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(audio->sounds.size(), 1U) << "no coin after the cancel";
}

// Switching on adds the question mark beside the existing badge, making two children. Switching
// off removes all children and not just the mark, so an image used this way can't keep children of
// its own. Both take effect without a frame in between.
TEST_F(BoardEffectsTest, ASilhouetteIsBlackWithAQuestionMarkAndOffClearsEveryChild) {
    const auto& popup = GameObject::Create("Meta")->AddComponent<VisualProgression::TaskPopup>();
    auto& image = Platform::Ui::UiFactory::CreateImage(Cell(0).GetTransform(), "Item", {100, 100});
    Platform::Ui::UiFactory::CreateRect(image.GetTransform(), "Badge", {10, 10});

    Silhouette::ToggleSilhuette(image, true, popup.QuestionMarkTemplate());
    EXPECT_EQ(image.GetColor().r, 0);
    EXPECT_EQ(image.GetTransform().ChildCount(), 2);

    Silhouette::ToggleSilhuette(image, false);
    EXPECT_EQ(image.GetColor().r, 1);
    EXPECT_EQ(image.GetTransform().ChildCount(), 0) << "the badge goes with the question mark";
}

TEST_F(BoardEffectsTest, WithoutTheTaskPopupEveryRedrawOfASilhouetteWarnsOnlyOnce) {
    auto& image = Platform::Ui::UiFactory::CreateImage(Cell(0).GetTransform(), "Item", {100, 100});
    auto* popup = GameObject::Create("Meta");
    Silhouette::ToggleSilhuette(image, true,
                                popup->AddComponent<VisualProgression::TaskPopup>().QuestionMarkTemplate());
    // Destroyed at once, without waiting for a frame. The template went with the popup, so the
    // redraws below pass null.
    Platform::Engine::Object::DestroyImmediate(popup);
    for (int redraw = 0; redraw < 3; ++redraw) {
        Silhouette::ToggleSilhuette(image, true, nullptr);
    }
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "No question mark"), 1);
    EXPECT_EQ(image.GetColor().r, 0) << "still drawn as a silhouette";

    const auto& again = GameObject::Create("Meta")->AddComponent<VisualProgression::TaskPopup>();
    Silhouette::ToggleSilhuette(image, true, again.QuestionMarkTemplate());
    // Switching on doesn't clear earlier children: one mark is from the first call and one from
    // this call, while the null redraws added none.
    EXPECT_EQ(image.GetTransform().ChildCount(), 2) << "a question mark, once the popup is there again";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualEffects

namespace Tarnwick::Quillmoor::VisualEffects {
namespace {

// Uses a new container holding only what the installer binds, so nothing from the fixture can
// stand in for it. Resolving twice must give the same pointer, the controller must name this
// container as its own, and its presenter reference must be filled, which a controller built
// without the asset would lack.
TEST_F(CoinBurstTest, TheInstallerGivesOneControllerFromTheAssetInjectedByItsContainer) {
    auto game = Platform::Di::Container::Create();
    game->Install<VisualEffectsInstaller>();
    const auto first = game->Resolve<IVisualEffectsController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, game->Resolve<IVisualEffectsController>());
    const auto* controller = dynamic_cast<const VisualEffectsController*>(first.get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Container(), game);
    EXPECT_NE(controller->GainCoinsVisualEffectPresenter.Get(), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualEffects
