/*
 * Opens the not-enough-coins offer through the screen framework and reads the outcome back from
 * the scene by object path. SetUp registers the screen's template and puts a one-icon sprite
 * catalog into the root container; Show then opens the screen for a coin and gem pair. One test
 * checks what is displayed, the other which result each way of leaving gives. Both loops close the
 * screen and wait for its handle to complete before opening the next, so a path lookup does not
 * meet the previous round's screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIRoot.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIRootController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// Ends in a slash so that a child's path can be appended directly, as in
// TextAt("BuyButton/GemPriceText").
constexpr const char* Offer = "NotEnoughCoinsUIRoot.prefab(Clone)/Content/";

// The real screen framework headless with the offer's template and the game context's resource icons.
class NotEnoughCoinsScreenTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        NotEnoughCoinsUIRoot::RegisterTemplate();
        auto container = Platform::Di::Container::Create();
        // The binding has to be in the container before a test calls Show: the icon check needs a
        // sprite for the coin widget, and "SC" is the one entry given.
        container->Bind<UI::SpriteCatalog>()
            .WithId(std::string(UI::SpriteCatalogInstaller::ResourceSpriteCatalog))
            .FromInstance(
                UI::SpriteCatalog::Create({{"SC", Platform::Ui::Sprite::Create("Resources/Coins")}}));
        Root::RootContext::SetContainer(container);
    }

    std::shared_ptr<NotEnoughCoinsUIHandle> Show(int32_t coins, int32_t gems) {
        return ScreenFixture::Show<NotEnoughCoinsUIRoot>(
            std::make_shared<NotEnoughCoinsUIHandle>(coins, gems));
    }
    // A missing object yields a marker with its path, so a failed comparison tells which element
    // was not found. An object that is found must carry a Text component.
    static std::string TextAt(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(std::string(Offer) + path);
        return object != nullptr ? object->GetComponent<Platform::Ui::Text>()->GetText()
                                 : "<missing " + path + ">";
    }
};

TEST_F(NotEnoughCoinsScreenTest, ShowsTheMissingCoinsAndTheirGemPrice) {
    // The second is an offer nobody can pay: it still shows its price.
    const struct {
        int32_t coins;
        int32_t gems;
        // 2147483647 is the largest int32_t, so the label has to show ten digits without overflow
        // or separators.
        const char* price;
    } cases[] = {{40, 1, "1"}, {500, 2147483647, "2147483647"}};
    for (const auto& c : cases) {
        auto handle = Show(c.coins, c.gems);
        EXPECT_EQ(TextAt("BuyButton/GemPriceText"), c.price);
        auto* list = Platform::Ui::UiPath::Find(std::string(Offer) + "Resources");
        ASSERT_NE(list, nullptr);
        const auto& widgets = list->GetComponent<::ResourceCollectionPresenter>()->Resources();
        // Stops the test unless there is exactly one widget, because the next line dereferences
        // begin(). It also shows that the gem price does not appear as a second resource.
        ASSERT_EQ(widgets.size(), 1u);
        const auto* coins = widgets.begin()->second->GetComponent<::SimpleResourcePresenter>();
        EXPECT_EQ(coins->Amount->GetText(), std::to_string(c.coins));
        EXPECT_NE(coins->Icon->GetSprite(), nullptr);
        // Leaves the screen by the back key and runs frames until it has completed, so the next
        // case starts without it.
        backButton->HandleAndroidBackButtonPressed();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

TEST_F(NotEnoughCoinsScreenTest, TheBuyButtonConfirmsAndEveryOtherWayCloses) {
    const struct {
        const char* name;
        // The ASSERT_TRUE in these lambdas returns from the lambda alone, not from the test, and
        // needs a void return type to compile.
        std::function<void()> answer;
        // Results are compared by address, so the screen has to answer with these very instances.
        const NotEnoughCoinsUIResult* expected;
    } ways[] = {
        {"buy", [this] { ASSERT_TRUE(ClickPath(std::string(Offer) + "BuyButton")); },
         NotEnoughCoinsUIResult::CONFIRM},
        {"close", [this] { ASSERT_TRUE(ClickPath(std::string(Offer) + "CloseButton")); },
         NotEnoughCoinsUIResult::CLOSE},
        {"background", [this] { Tap(Platform::Engine::Vector2(40, 40)); }, NotEnoughCoinsUIResult::CLOSE},
        {"back key", [this] { backButton->HandleAndroidBackButtonPressed(); },
         NotEnoughCoinsUIResult::CLOSE}};
    for (const auto& way : ways) {
        auto handle = Show(40, 1);
        // Result and completion are awaited separately: the result is checked once it is set, and
        // the next round waits for the screen to finish as well.
        const auto result = handle->OnResult();
        way.answer();
        RunUntil([&] { return result.IsCompleted(); });
        EXPECT_EQ(result.Result(), way.expected) << way.name;
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
