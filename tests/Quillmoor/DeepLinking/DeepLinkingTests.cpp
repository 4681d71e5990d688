/*
 * Feeds links into deep linking by three routes: the launch URL set before the container is built,
 * a direct call to the controller, and an injected engine event that waits in a queue. Whatever
 * the route, a claim link ends as a signal whose code the fixture's binding appends to a list, and
 * the tests compare that list with the captured log counts. The last two tests do without the
 * fixture and call the argument parser and the survey processor directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Quillmoor/DeepLinking/DeepLinkingController.h"
#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"
#include "Quillmoor/DeepLinking/DeepLinkingModel.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/DeepLinking/SurveyRedeemDeepLinkProcessor.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::DeepLinking {
namespace {

using Platform::Engine::LogType;

// The application context's deep linking over a signal bus, with the launch link given before it is built.
class DeepLinkingTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    // Read while the fixture is constructed, before SetUp installs the capture. Reading it in
    // SetUp instead would break the test that runs SetUp twice.
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous = Platform::Engine::Debug::GetLogHandler();
    std::shared_ptr<Platform::Di::Container> container;
    std::unique_ptr<Platform::Di::Kernel> kernel;
    std::vector<std::string> codes;
    Platform::Subscription subscription;

    void SetUp() override { Platform::Engine::Debug::SetLogHandler(logs); }
    void TearDown() override {
        subscription.Dispose();
        // Null when a test stops before Build has created the kernel.
        if (kernel) {
            kernel->Dispose();
        }
        // The kernel was built on a reference to the container, so it goes first.
        kernel.reset();
        container.reset();
        // The launch URL and the event queue are static and outlive the fixture; left alone, this
        // test's link would be the next test's starting state.
        Platform::Engine::Application::SetAbsoluteURL({});
        Platform::Engine::ApplicationEvents::Reset();
        Platform::Engine::Debug::SetLogHandler(previous);
    }

    void Build(std::string launchLink = {}) {
        Platform::Engine::Application::SetAbsoluteURL(std::move(launchLink));
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Install<DeepLinkingInstaller>();
        // Subscribed before the container starts, as the invite service's binding is.
        container->BindSignal<DeepLinks::ClaimPromoCode>().ToMethod(
            [this](const DeepLinks::ClaimPromoCode& signal) { codes.push_back(signal.Code()); });
        container->ResolveRoots();
        kernel = std::make_unique<Platform::Di::Kernel>(*container);
        // By the time Build returns the launch link has been handled, so a test can check codes
        // straight away.
        kernel->Initialize();
    }
    // Do not keep the reference past TearDown, which lets go of the container.
    DeepLinkingController& Controller() { return *container->Resolve<DeepLinkingController>(); }
};

// The rows fix how a link is cut up: address before the first '?', arguments up to the next '?',
// then pieces at '&' and '='. So "code=ABC?more=1" gives ABC and "code=A=B" gives A, while %20
// stays undecoded. The address must match to the letter: a trailing slash or an upper-case scheme
// gives no code and no warning, whereas the right address without a usable code gives one warning.
TEST_F(DeepLinkingTest, LinksReachTheProcessorOfTheirExactAddressWithTheirArgumentsAsWritten) {
    Build();
    const struct {
        const char* link;
        std::vector<std::string> codes;
        // Exact count per link, not per problem: "source=mail&code" has a name without a value and
        // therefore also lacks its code, yet expects 1.
        int warnings;
    } cases[] = {
        {"quillmoor://promo/claim?code=ABC", {"ABC"}, 0},
        {"quillmoor://promo/claim?code=ABC&source=mail", {"ABC"}, 0},
        {"quillmoor://promo/claim?code=A%20B", {"A%20B"}, 0},
        {"quillmoor://promo/claim?code=ABC?more=1", {"ABC"}, 0},
        {"quillmoor://promo/claim?code=A=B", {"A"}, 0},
        {"quillmoor://promo/claim?code=A&code=B", {"A"}, 1},
        {"quillmoor://promo/claim?source=mail&code", {}, 1},
        {"quillmoor://promo/claim?code", {}, 1},
        {"quillmoor://promo/claim", {}, 1},
        {"quillmoor://promo/claim/?code=ABC", {}, 0},
        {"QUILLMOOR://promo/claim?code=ABC", {}, 0},
        {"quillmoor://survey/redeem?token=T", {}, 0},
        {"not a link at all", {}, 0},
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        // One controller serves all rows, so without clearing, the second row would see {"ABC",
        // "ABC"}.
        codes.clear();
        logs->Clear();
        Controller().HandleDeepLinkActivated(c.link);
        EXPECT_EQ(codes, c.codes) << c.link;
        EXPECT_EQ(logs->Count(LogType::Warning), c.warnings) << c.link;
        EXPECT_EQ(logs->Count(LogType::Error) + logs->Count(LogType::Exception), 0) << c.link;
        EXPECT_EQ(container->Resolve<DeepLinkingModel>()->ActiveLink().GetOrElse("<none>"), c.link);
    }
}

TEST_F(DeepLinkingTest, TheLaunchLinkIsProcessedAtStartAndLaterLinksWhenTheyActivateTheGame) {
    Build("quillmoor://promo/claim?code=WELCOME&source=mail");
    EXPECT_EQ(codes, std::vector<std::string>{"WELCOME"});

    Platform::Engine::ApplicationEvents::InjectDeepLink("quillmoor://promo/claim?code=SPRING");
    EXPECT_EQ(codes.size(), 1u) << "an activating link arrives with the next frame";
    Platform::Engine::ApplicationEvents::DeliverQueued();
    // The list is not cleared in between, so this also shows that the launch link was not
    // processed a second time.
    EXPECT_EQ(codes, (std::vector<std::string>{"WELCOME", "SPRING"}));
}

TEST_F(DeepLinkingTest, ABadOrEmptyLaunchLinkFiresNothingAndLaterLinksStillArrive) {
    Build("quillmoor://promo/claim?code");
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(logs->Count(LogType::Warning), 1);
    // Starts a second game within one test; the framework's own TearDown still follows at the end.
    // Neither codes nor logs is emptied here, so the warning counted above would still be in any
    // later count.
    TearDown();
    SetUp();

    Build("");
    // An empty launch URL means no link, unlike an empty link handed to HandleDeepLinkActivated,
    // which is recorded as active.
    EXPECT_FALSE(container->Resolve<DeepLinkingModel>()->ActiveLink().HasValue());
    Platform::Engine::ApplicationEvents::InjectDeepLink("quillmoor://promo/claim?code=ABC");
    Platform::Engine::ApplicationEvents::DeliverQueued();
    EXPECT_EQ(codes, std::vector<std::string>{"ABC"});
}

// Traced piece by piece: "a=1" is stored, "b=" is stored with an empty value, the empty piece
// between "&&" adds no argument, "c" is reported and left out, "a=2" is reported without replacing
// 1, and "d=x=y" keeps only x.
TEST(DeepLinkArgsTest, PiecesAreTakenAsWrittenAndTheFirstValueOfANameKept) {
    const auto parsed = DeepLinkingController::ParseLinkArgs("a=1&b=&&c&a=2&d=x=y");
    const std::map<std::string, std::string> expected = {{"a", "1"}, {"b", ""}, {"d", "x"}};
    EXPECT_EQ(parsed.args, expected);
    EXPECT_NE(parsed.problems.find("'c' has no value"), std::string::npos) << parsed.problems;
    EXPECT_NE(parsed.problems.find("'a' is given again"), std::string::npos) << parsed.problems;
    EXPECT_TRUE(DeepLinkingController::ParseLinkArgs("").args.empty());
    EXPECT_TRUE(DeepLinkingController::ParseLinkArgs("").problems.empty());
}

TEST(SurveyRedeemDeepLinkProcessorTest, ItsLinkCarriesTheTokenWhenTheSurveyBindsIt) {
    auto container = Platform::Di::Container::Create();
    container->Install<Platform::Di::SignalBusInstaller>();
    // Declared by hand because DeepLinkingInstaller is not installed here.
    container->DeclareSignal<DeepLinks::SurveyRedeem>();
    std::vector<std::string> tokens;
    container->BindSignal<DeepLinks::SurveyRedeem>().ToMethod(
        [&](const DeepLinks::SurveyRedeem& signal) { tokens.push_back(signal.Token()); });
    container->ResolveRoots();
    SurveyRedeemDeepLinkProcessor processor(container->Resolve<Platform::Di::SignalBus>());
    EXPECT_EQ(processor.URL(), "quillmoor://survey/redeem");
    // The processor gets arguments that are already parsed; its URL is only the address, without a
    // query.
    processor.Process({{"token", "T"}});
    EXPECT_EQ(tokens, std::vector<std::string>{"T"});
    // With no controller in between, the missing token reaches the caller as an exception.
    EXPECT_THROW(processor.Process({}), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DeepLinking
