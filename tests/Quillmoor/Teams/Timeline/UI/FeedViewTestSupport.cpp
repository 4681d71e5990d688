/*
 * Implements the feed view fixture: it loads the repository's terms, builds the feed from its
 * template, and reads the result back as JSON through the view dump. The localization state is
 * shared by the whole process, so SetUp fills it before the feed is built and TearDown clears it
 * once the UI is gone. The remaining helpers make profiles, help requests and rows whose times are
 * all derived from the fixture's `now`.
 */
#include "FeedViewTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineUITemplate.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineViewDump.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {

Platform::Async::Task<> RecordingEffects::PlayGainCoins(Platform::Engine::Transform& parent, int32_t amount,
                                                        Platform::Async::CancellationToken) {
    bursts.emplace_back(parent.GetGameObject().Name(), amount);
    // Stands at the same index as its burst; -1 means that no slider was attached.
    sliderAtBurst.push_back(slider != nullptr ? slider->Value() : -1.0F);
    // Already complete, so a caller that awaits the effect goes on without an animation.
    return Platform::Async::Task<>::CompletedTask();
}

// Without a name this is still a profile, only one with no town name; it is not a null pointer.
ProfilePtr Profile(const std::optional<std::string>& townName) {
    auto profile = std::make_shared<PlayerProfile::PublicProfile>();
    if (townName) {
        profile->SetTownName(*townName);
    }
    return profile;
}

Platform::DateTime Utc(int year, int month, int day, int hour, int minute) {
    return Platform::DateTime(year, month, day, hour, minute, 0, 0, Platform::DateTimeKind::Utc);
}

void FeedViewFixture::SetUp() {
    UiFixture::SetUp();
    // Without the variable the path starts at the working directory. A file that cannot be opened
    // gives an empty text here, and the test relies on the import's result below.
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" /
                       "localization.csv");
    const std::string csv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto terms = std::make_shared<Platform::Localization::LanguageSource>();
    // A failed assertion leaves SetUp at once. GoogleTest then skips the test body, where `feed`
    // would still be null, but still runs TearDown.
    ASSERT_TRUE(terms->ImportCsv(csv));
    Platform::Localization::LocalizationManager::AddSource(terms);
    Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
    clock->SetUtcNow(now);
    // Comes last, so whatever the feed reads while it is built finds the terms, the language and
    // the time in place.
    feed = &TeamsTimelineUITemplate::Build(Root(), "Feed", Platform::Engine::Vector2(940, 1400));
}

void FeedViewFixture::TearDown() {
    // The UI goes first, while its terms are still loaded.
    UiFixture::TearDown();
    // Without this the added source and the chosen language would carry over into the next test.
    Platform::Localization::LocalizationManager::Reset();
}

// Only sets the fake's property. SetUp does not connect the feed to it, so a test has to do that
// before the rows can change.
void FeedViewFixture::Publish(ITeamsTimelineController::MessageList messages) {
    timeline->messages.SetValue(std::move(messages));
}

Json FeedViewFixture::View() {
    return TeamsTimelineViewDump::Dump();
}

Json FeedViewFixture::Rows() {
    Json rows = Json::array();
    const Json view = View();
    // No view gives an empty array, so callers can count the rows without a null check.
    if (view.is_null()) {
        return rows;
    }
    // Flattens the groups in their order: groups of two and one rows become indexes 0, 1 and 2,
    // and the group a row came from is no longer visible.
    for (const auto& group : view["groups"]) {
        for (const auto& row : group["rows"]) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::shared_ptr<Gifting::TeamsGiftingHelpRequest> FeedViewFixture::Request(const std::string& requester,
                                                                           int helpers, int required) const {
    std::vector<Gifting::IReadOnlyTeamsGiftingHelpRequest::HelperPtr> helps;
    for (int index = 0; index < helpers; ++index) {
        // The helps are one minute apart, starting half an hour ago: with `now` at 12:00, helper-0
        // helped at 11:30 and helper-1 at 11:31, both after the request of 11:00.
        helps.push_back(std::make_shared<Gifting::TeamsGiftingHelpRequest::Helper>(
            "helper-" + std::to_string(index), now.AddMinutes(-30 + index)));
    }
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = "Tool3";
    item->SetType("Tool");
    item->SetLevel(3);
    const Platform::DateTime asked = now.AddHours(-1);
    return std::make_shared<Gifting::TeamsGiftingHelpRequest>(
        Gifting::TeamsGiftingHelpRequestIdentifier{requester, 0}, std::move(item), required, asked,
        asked.AddDays(1), std::move(helps));
}

TimelineMessagePtr FeedViewFixture::RequestRow(std::shared_ptr<Gifting::TeamsGiftingHelpRequest> request,
                                               ProfilePtr profile, bool own, bool canHelp) const {
    // The row shares the fixture's gifting, clock and effects, so what a press on it does can be
    // read from those fakes.
    return std::make_shared<HelpRequestMessage>(std::move(request), gifting, clock, effects,
                                                std::move(profile), own, canHelp);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
