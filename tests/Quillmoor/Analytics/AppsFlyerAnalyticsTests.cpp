/*
 * Raises events on an AppsFlyerAnalyticsController backed by the local attribution SDK and
 * compares the records found in the analytics log under "attribution". One test walks a table of
 * events and their expected record lines. The other switches the process to comma decimals and
 * checks that purchase values keep a point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "Platform/Services/Attribution/LocalAttributionSdk.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsController.h"
#include "Quillmoor/Analytics/DailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/RetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompletionAnalyticsEvent.h"
#include "Quillmoor/IAP/IAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {
namespace {

using Testing::RecordLines;

// A decimal comma, as a German device writes numbers.
class CommaDecimal final : public std::numpunct<char> {
protected:
    // Grouping keeps the default of no separators, so a stream using this locale writes 1000.5 as
    // 1000,5.
    [[nodiscard]] char do_decimal_point() const override { return ','; }
};

// Numbers as a German device writes them while it lives: the C++ global locale always, the C library's
// where a German locale is installed.
class GermanNumbers {
public:
    // The current C locale name is copied into a string before anything changes, because later
    // setlocale calls may overwrite the text the returned pointer refers to. The new locale takes
    // ownership of the facet.
    GermanNumbers()
        : previousC_(std::setlocale(LC_ALL, nullptr)),
          previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
        // Systems name the German locale differently, so the first accepted name wins. A refused
        // name returns null and leaves the C locale as it was; if none is installed, only the C++
        // locale has the comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                break;
            }
        }
    }
    ~GermanNumbers() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previous_);
    }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

private:
    std::string previousC_;
    std::locale previous_;
};

class AppsFlyerAnalyticsTest : public ::testing::Test {
protected:
    // Must stay ahead of log, which takes its path. Members are destroyed in reverse, so the log
    // is pointed elsewhere before the folder object goes.
    Platform::Testing::TempFolder folder;
    Testing::TemporaryAnalyticsLog log{folder.Path()};
    AppsFlyerAnalyticsController controller{
        std::make_shared<Platform::Services::Attribution::LocalAttributionSdk>()};
};

TEST_F(AppsFlyerAnalyticsTest, EachEventHasItsInAppEventNameAndEveryValueAsText) {
    struct Case {
        std::function<void()> raise;
        // Empty: nothing is sent.
        std::string line;
    };
    const std::vector<Case> cases{
        {[&] { controller.HandleEvent(PlayerLevelUpAnalyticsEvent(12)); },
         R"(af_level_achieved [["af_level","text","12"]])"},
        {[&] {
             controller.HandleEvent(Gameplay::PromptTutorial::TutorialCompletedAnalyticsEvent("Tutorial1"));
         },
         "af_tutorial_completion []"},
        {[&] { controller.HandleEvent(Gameplay::Tasks::DailyTaskCompletionAnalyticsEvent("Daily_Bakery")); },
         R"(daily_task_completed [["Id","text","Daily_Bakery"]])"},
        {[&] { controller.HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "close")); }, ""},
        {[&] { controller.HandleEvent(Shop::ShopUIActionAnalyticsEvent("shop", {}, "open")); },
         "shop_ui_open []"},
        {[&] { controller.HandleEvent(Testing::AdMilestone(3)); }, "ad_impressions_3 []"},
        {[&] { controller.HandleEvent(RetentionAnalyticsEvent(7)); }, "retained_d7 []"},
        {[&] { controller.HandleEvent(DailyPlaytimeAnalyticsEvent(30)); }, "time_spent_30 []"},
    };
    for (const auto& c : cases) {
        // Records pile up across the cases, so each one is judged by the growth since this count.
        const auto before = RecordLines("attribution").size();
        c.raise();
        const auto lines = RecordLines("attribution");
        if (c.line.empty()) {
            EXPECT_EQ(lines.size(), before);
        } else {
            // Stops the test when nothing was added, since back() on an empty vector is undefined.
            ASSERT_EQ(lines.size(), before + 1) << c.line;
            EXPECT_EQ(lines.back(), c.line);
        }
    }
}

TEST_F(AppsFlyerAnalyticsTest, APurchaseValueIsWrittenWithAPointWhateverTheDevicesLanguage) {
    const GermanNumbers german;
    // The nearest float to 4.99 is about 4.98999977, so the expected text also requires the short
    // form of the float, not its full digits.
    controller.HandleEvent(IAP::IAPSuccessAnalyticsEvent(4.99F));
    controller.HandleEvent(IAP::IAPSuccessAnalyticsEvent(1000.5F));
    EXPECT_EQ(RecordLines("attribution"),
              (std::vector<std::string>{R"(iap_internal [["purchase_nominal_value_usd","text","4.99"]])",
                                        R"(iap_internal [["purchase_nominal_value_usd","text","1000.5"]])"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
