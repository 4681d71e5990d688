/*
 * Opens the controller's popup and tags picker as awaitable screens, taps their buttons by
 * hierarchy path and then awaits the answer. SetUp first copies the logo catalog into the
 * fixture's content directory and registers the UI templates. What the controller asked for is
 * read back afterwards from the service's recorded calls and the labels of the blocks it took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Quillmoor/Teams/TeamsController.h"
#include "Quillmoor/Teams/TeamsControllerTestSupport.h"
#include "Quillmoor/Teams/TeamsTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

// The teams controller's own screens: the information popup and the tags selector.
class TeamsControllerScreensTest : public TeamsControllerFixture {
protected:
    void SetUp() override {
        TeamsControllerFixture::SetUp();
        const char* source = std::getenv("QUILL_SOURCE_DIR");
        // Without QUILL_SOURCE_DIR the path is relative to the working directory, so the tests
        // must then run from the source root: copy_file throws when the catalog isn't found.
        const auto catalogs = std::filesystem::path(source != nullptr ? source : ".") / "content" /
                              "Resources" / "SpriteCatalogs";
        std::filesystem::create_directories(ContentDir() / "Resources" / "SpriteCatalogs");
        // A copy may already be there, and without overwrite_existing copy_file would throw on it.
        std::filesystem::copy_file(
            catalogs / "TeamsLogosSpriteCatalog.json",
            ContentDir() / "Resources" / "SpriteCatalogs" / "TeamsLogosSpriteCatalog.json",
            std::filesystem::copy_options::overwrite_existing);
        TeamsUITemplates::Register();
    }
    [[nodiscard]] bool Called(const std::string& call) const {
        // Compares whole strings, so "join G1" is not satisfied by a call such as "join G10".
        return std::find(service->calls.begin(), service->calls.end(), call) != service->calls.end();
    }
};

TEST_F(TeamsControllerScreensTest, ThePopupsJoinIsCarriedOutUnderItsBlock) {
    Make();
    auto team = MakeTeam("G1", "Foxes");
    auto shown = Controller().ShowTeamsInformationUI(team, cts.Token());
    TapWhenShown("TeamsInformationUIRoot(Clone)/Content/JoinButton");
    Await(shown);
    EXPECT_TRUE(Called("join G1"));
    // Looks among the labels taken so far, because the block may be released by now; the count
    // after sixty more frames shows that nothing is still held.
    EXPECT_THAT(blocks->TakenLabels(), ::testing::Contains(::testing::EndsWith("ShowTeamsInformationUI")));
    RunFrames(60);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(TeamsControllerScreensTest, AClosedPopupDoesNothing) {
    Make();
    auto shown = Controller().ShowTeamsInformationUI(MakeTeam("G1", "Foxes"), cts.Token());
    TapWhenShown("TeamsInformationUIRoot(Clone)/Content/CloseButton");
    Await(shown);
    EXPECT_FALSE(Called("join G1"));
}

TEST_F(TeamsControllerScreensTest, TheTagsPickerOffersEveryTagAndAnswersThePicks) {
    tags =
        std::make_shared<TeamsController::TagTable>(TeamsTagList{Tag("Casual", 0, true), Tag("Chatty", 4)});
    Make();
    auto picked = Controller().ShowTagsPicker({}, 3, cts.Token());
    TapWhenShown("TeamsTagsSelectorUIRoot(Clone)/Content/Tags/Chatty");
    TapWhenShown("TeamsTagsSelectorUIRoot(Clone)/Content/ConfirmButton");
    const auto result = Await(picked);
    // MatchSome runs its lambda only on a value, so without this assert an empty answer would skip
    // the checks and pass.
    ASSERT_TRUE(result.HasValue());
    result.MatchSome([](const TeamsTagList& list) {
        ASSERT_EQ(list.size(), 1U);
        EXPECT_EQ(list.front()->Identifier(), "Chatty");
    });
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
