// The views inside the energy wave card: the people row, the extra-portrait count, the contributor name's
// roll, the description's first contributor, and town names shown as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveContributorNamePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveExtraAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"
#include "TeamsEnergyWaveCardTestSupport.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::TimeSpan;
using Testing::CardMember;

// Drives the wave card and its small views on stepped frames and compares what they show. The row
// tests build their people by hand through Row and need no wave. The card tests put a wave and a
// lastSeen time in the controller first, then call Init and Setup, and only then step time. At
// places moments relative to T0, so At(-60) begins a wave a minute before it; how far lastSeen
// lies past that start decides what is drawn at once and what still rolls in.
class TeamsEnergyWaveCardViewsTest : public Testing::EnergyWaveCardFixture {
protected:
    static Platform::DateTime At(double seconds) { return T0() + TimeSpan::FromSeconds(seconds); }

    // A bare row of `count` people, each an image with a cheer toggle of nothing.
    TeamsEnergyWavePeoplesPresenter& Row(int count) {
        auto& rect = Platform::Ui::UiFactory::CreateRect(Root(), "Row");
        auto& row = rect.GetGameObject().AddComponent<TeamsEnergyWavePeoplesPresenter>();
        for (int i = 0; i < count; ++i) {
            auto& image = Platform::Ui::UiFactory::CreateImage(rect, "P" + std::to_string(i),
                                                               Platform::Engine::Vector2(40, 40));
            auto& person = image.GetGameObject().AddComponent<TeamsEnergyWavePeoplePresenter>();
            // The person's own image doubles as its inactive icon, so a test can read the colour
            // straight from it. CanvasGroup is not assigned here; a test that reads a person's
            // alpha adds one first.
            person.InactiveIcon = &image;
            row.Peoples.emplace_back(&person);
        }
        return row;
    }
    // Indices rather than a count, so a gap among the cheering people fails the comparison even
    // when the total is right.
    static std::vector<int> Cheering(const TeamsEnergyWavePeoplesPresenter& row) {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(row.Peoples.size()); ++i) {
            if (row.People(i)->IsCheering()) {
                found.push_back(i);
            }
        }
        return found;
    }
    [[nodiscard]] float ExtraAlpha() const { return card->ExtraAvatarsPresenter->CanvasGroup->Alpha(); }
    [[nodiscard]] std::string ExtraText() const {
        return card->ExtraAvatarsPresenter->ExtraCountText->GetText();
    }
};

TEST_F(TeamsEnergyWaveCardViewsTest, ThePersonAtTheHandleCheersWhereverTheRowStands) {
    auto& row = Row(10);
    row.SetNormalizedOffset(0);
    // Ten people leave nine gaps, so a handle at 5/9 stands on person 5, who cheers along with
    // everyone before.
    row.SetupCheerStates(5.0F / 9);
    EXPECT_EQ(Cheering(row), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    row.SetNormalizedOffset(1);
    // At offset 1 the row stands one gap further on, so person 5 is now met at 6/9 and the same
    // six cheer. If the offset were left out of the sum, person 6 would cheer as well.
    row.SetupCheerStates(6.0F / 9);
    EXPECT_EQ(Cheering(row), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TeamsEnergyWaveCardViewsTest, PeopleUpToTheCountStandForMembers) {
    auto& row = Row(8);
    row.SetupAvailablePeoples(3);
    for (int i = 0; i < 8; ++i) {
        auto* person = row.People(i);
        // The count is an inclusive index: 3 makes persons 0 to 3 available, four in all, and
        // persons 4 to 7 take the other colour.
        EXPECT_EQ(person->IsAvailable(), i <= 3) << i;
        EXPECT_EQ(person->InactiveIcon->GetColor(), i <= 3 ? Platform::Ui::Color::Parse("#F6FDE8").value()
                                                           : Platform::Ui::Color::Parse("#C9F3E5").value());
    }
}

TEST_F(TeamsEnergyWaveCardViewsTest, TheRowHidesTheFirstPersonAtOffsetZeroAndTheLastAtOne) {
    auto& row = Row(4);
    for (auto& person : row.Peoples) {
        // Has to happen before the first SetNormalizedOffset, since the alphas read below are the
        // ones that call writes.
        person->CanvasGroup = &person->GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    }
    row.SetNormalizedOffset(0);
    EXPECT_EQ(row.People(0)->CanvasGroup->Alpha(), 0);
    EXPECT_EQ(row.People(3)->CanvasGroup->Alpha(), 1);
    row.SetNormalizedOffset(1);
    EXPECT_EQ(row.People(0)->CanvasGroup->Alpha(), 1);
    EXPECT_EQ(row.People(3)->CanvasGroup->Alpha(), 0);
}

TEST_F(TeamsEnergyWaveCardViewsTest, TheExtraCountAppearsWithTheFifthContributor) {
    // Four portraits show everyone up to four cheers; the fifth and sixth roll in while the player looks.
    controller->wave.SetValue(Wave(At(-60), Cheers(6)));
    // The player last looked 4.5 s into the wave, when no more than four had cheered, so the card
    // opens at +0 and leaves two contributors to roll in.
    controller->lastSeen = At(-60) + TimeSpan::FromSeconds(4.5);
    card->Init(controller, clock, std::string("me"), {}, nullptr);
    card->Setup();
    EXPECT_EQ(ExtraText(), "+0");
    EXPECT_EQ(ExtraAlpha(), 0);
    // By 0.6 s the fifth contributor has counted, 5 - 4 = 1, and the fade is caught partway, which
    // is why both ends are excluded.
    RunSeconds(0.5 + 0.1);
    EXPECT_EQ(ExtraText(), "+1");
    const float fading = ExtraAlpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    // At 1.1 s the sixth has counted too, 6 - 4 = 2. The alpha bound leaves a little room for the
    // tail of the fade.
    RunSeconds(0.5);
    EXPECT_EQ(ExtraText(), "+2");
    EXPECT_GT(ExtraAlpha(), 0.95F);
}

TEST_F(TeamsEnergyWaveCardViewsTest, SevenContributorsDrawnAtOnceShowPlusThree) {
    controller->wave.SetValue(Wave(At(-60), Cheers(7)));
    // 59 s into the wave every cheer is already seen, so nothing rolls: 7 - 4 = 3 stands from
    // Setup on, with the alpha exactly 1 and no frame run.
    controller->lastSeen = At(-1);
    card->Init(controller, clock, std::string("me"), {}, nullptr);
    card->Setup();
    EXPECT_EQ(ExtraText(), "+3");
    EXPECT_EQ(ExtraAlpha(), 1);
}

TEST_F(TeamsEnergyWaveCardViewsTest, ANameRollWithoutANameLeavesAnEmptyLabelInFullView) {
    auto& name = *card->ContributorNamePresenter;
    RunFrame();
    name.Setup(std::string("Ashford"));
    name.TweenSetName({}, 0.3F);
    // The rolling-out name is a child of the label itself, so the child count tells whether a roll
    // is still under way.
    auto& label = name.GetGameObject().GetTransform();
    ASSERT_EQ(label.ChildCount(), 1);
    auto& leaving = label.GetChild(0)->GetGameObject();
    EXPECT_EQ(leaving.GetComponent<Platform::Localization::LocalizationParamsManager>()->GetParameterValue(
                  "PLAYER"),
              "Ashford");
    // The leaving copy keeps the old name in its own parameters but must not carry a presenter, or
    // there would be two for one label.
    EXPECT_EQ(leaving.GetComponent<TeamsEnergyWaveContributorNamePresenter>(), nullptr);
    // Halfway through the 0.3 s roll the old name has moved upwards and still exists.
    RunSeconds(0.15);
    EXPECT_GT(label.GetChild(0)->GetComponent<Platform::Ui::RectTransform>()->AnchoredPosition().y, 0);
    // 0.45 s in all is past the end of the roll, so the copy is gone and the reference taken to it
    // above must not be used any more.
    RunSeconds(0.3);
    EXPECT_EQ(label.ChildCount(), 0);
    EXPECT_EQ(name.ShownName(), "");
    EXPECT_EQ(name.CanvasGroup->Alpha(), 1);
}

// One wave and the user id expected to have started it. Each member is an id, a cheer time that
// may be missing, and a town name.
struct FirstCase {
    const char* name;
    std::vector<CardMember> members;
    const char* first;  // null: none
};

// Deriving from the card fixture gives the cases Wave and At; the base fixture's own tests are not
// run again for each case.
class TeamsEnergyWaveFirstContributorTest : public TeamsEnergyWaveCardViewsTest,
                                            public ::testing::WithParamInterface<FirstCase> {};

TEST_P(TeamsEnergyWaveFirstContributorTest, TheEarliestCheerStartedTheWave) {
    const auto first =
        TeamsEnergyWaveDescriptionPresenter::GetFirstContributor(Wave(At(0), GetParam().members));
    if (GetParam().first == nullptr) {
        EXPECT_FALSE(first.HasValue());
        return;
    }
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_TRUE(first.HasValue());
    EXPECT_EQ(first.GetOrElse(nullptr)->UserId(), GetParam().first);
}

// A missing time sorts after any real one and ties keep list order, so 9, 3, 5 gives b, and a list
// where nobody cheered still gives its first member. Only an empty list gives none. The names
// become test name suffixes, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamsEnergyWaveFirstContributorTest,
    ::testing::Values(FirstCase{"NoMembers", {}, nullptr},
                      FirstCase{"EarliestTime", {{"a", 9, "A"}, {"b", 3, "B"}, {"c", 5, "C"}}, "b"},
                      FirstCase{"NoTimeCountsAsLatest", {{"a", std::nullopt, "A"}, {"b", 7, "B"}}, "b"},
                      FirstCase{"TieGoesToTheFirstListed", {{"a", 4, "A"}, {"b", 4, "B"}}, "a"},
                      FirstCase{"NobodyCheeredGivesTheFirstListed",
                                {{"a", std::nullopt, "A"}, {"b", std::nullopt, "B"}},
                                "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamsEnergyWaveCardViewsTest, TownNamesWithMarkupAreShownAsTyped) {
    const std::string town = "<color=red>Evil</color>";
    // Only p0 has cheered, so both labels checked below have to carry the town with the markup.
    controller->wave.SetValue(Wave(At(-60), {{"p0", 1, town}, {"me", std::nullopt, "Home"}}));
    controller->lastSeen = At(-1);
    card->Init(controller, clock, std::string("me"), {}, nullptr);
    card->Setup();
    RunFrame();
    for (auto* text : {card->DescriptionPresenter->GetGameObject().GetComponent<Platform::Ui::Text>(),
                       card->ContributorNamePresenter->GetGameObject().GetComponent<Platform::Ui::Text>()}) {
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->SupportRichText());
        // The laid-out characters are compared, not the raw text: the raw string would hold the
        // tags even if the label had consumed them as formatting. The frame run above gives layout
        // its chance first.
        const std::u32string shown = text->LaidOutCharacters();
        EXPECT_NE(shown.find(U"<color=red>Evil</color>"), std::u32string::npos) << text->GetText();
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
