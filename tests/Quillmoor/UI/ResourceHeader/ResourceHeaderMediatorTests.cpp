/*
 * Checks the mediator that stands between callers and a resource header which is bound later. The
 * mediator is resolved with no header in the container, and BindHeader() adds one in mid-test.
 * Direct lookups answer at once with what is there, while awaited lookups and PresentResources()
 * stay pending until the header is bound or a token is cancelled. RunFrames() gives those waits
 * the frames they need to notice the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/IResourcePresenter.h"
#include "Quillmoor/UI/IResourceHeader.h"
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderInstaller.h"
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderMediator.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/UI/ResourceHeaderTemplate.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;

// The game context as far as the mediator sees it: its container and token, and the header the scene
// binds later.
class ResourceHeaderMediatorTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        container = Platform::Di::Container::Create();
        // The context token is bound ahead of the resolve below so that the mediator can end its
        // waits with it. No header is bound yet, and resolving must still succeed.
        container->Bind<CancellationToken>().FromInstance(context.Token());
        container->Install<ResourceHeaderInstaller>();
        mediator = container->Resolve<IResourceHeader>();
    }

    void TearDown() override {
        // The container may hold a plain pointer to the header, so mediator and container are
        // released before the base fixture takes the scene down.
        mediator.reset();
        container.reset();
        UiFixture::TearDown();
    }

    ResourceHeaderPresenter& BindHeader() {
        auto& band = Platform::Ui::UiFactory::CreateRect(Root(), "ResourceHeader", {1080, 200});
        auto& header = ResourceHeaderTemplate::Build(band.GetGameObject());
        // The header is a component of the band's object, so the container must not own it.
        // Binding it is the event that pending waits look for.
        container->Bind<ResourceHeaderPresenter>().FromInstance(Platform::Di::NonOwning(&header));
        return header;
    }

    CancellationTokenSource context;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<IResourceHeader> mediator;
};

TEST_F(ResourceHeaderMediatorTest, OneMediatorServesItselfAndTheHeaderInterface) {
    // Resolving the class and the interface has to give one object; with two, callers could end up
    // on different mediators.
    EXPECT_EQ(container->Resolve<ResourceHeaderMediator>().get(),
              dynamic_cast<ResourceHeaderMediator*>(mediator.get()));
    EXPECT_EQ(ResourceHeaderMediator::DefaultHeaderConfig,
              (std::vector<std::string>{"experience", "energy", "money", "gems"}));
}

TEST_F(ResourceHeaderMediatorTest, LookupsAnswerNothingUntilTheHeaderIsBound) {
    IResourcePresenter* presenter = nullptr;
    EXPECT_FALSE(mediator->TryGetResourcePresenter("gems", presenter));
    EXPECT_EQ(presenter, nullptr);
    EXPECT_EQ(mediator->GetResourcePresenter("gems"), nullptr);
    EXPECT_EQ(Logs().Entries().size(), 0U) << "no header yet is not an error";

    auto& header = BindHeader();
    // No frame runs between binding and this lookup, so the mediator has to look for the header
    // again and must not remember that it was missing.
    EXPECT_TRUE(mediator->TryGetResourcePresenter("gems", presenter));
    EXPECT_EQ(presenter, header.GetResourcePresenter("gems"));
    EXPECT_NE(presenter, nullptr);
}

TEST_F(ResourceHeaderMediatorTest, AnAwaitedLookupCompletesOnceTheHeaderIsBound) {
    auto pending = mediator->GetResourcePresenterAsync("money");
    // Several frames pass to show that the wait does not give up or end with null by itself.
    RunFrames(3);
    EXPECT_FALSE(pending.IsCompleted()) << "it waits for the scene";

    auto& header = BindHeader();
    RunFrames(2);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result(), header.GetResourcePresenter("money"));
}

TEST_F(ResourceHeaderMediatorTest, PresentResourcesWaitsThenShowsTheDefaultOrder) {
    // Called before the header exists, so the list has to be kept until there is a header to pass
    // it to.
    auto presenting = mediator->PresentResources(ResourceHeaderMediator::DefaultHeaderConfig);
    auto& header = BindHeader();
    RunFrames(2);
    ASSERT_TRUE(presenting.IsCompleted());
    std::vector<std::string> shown;
    // Children are read in sibling order, the order being tested, and hidden ones are skipped. The
    // names are those of the widget objects, so the experience id appears as Level.
    for (int index = 0; index < header.Content->ChildCount(); ++index) {
        if (auto& child = header.Content->GetChild(index)->GetGameObject(); child.ActiveSelf()) {
            shown.push_back(child.Name());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Level", "Energy", "Money", "Gems"}));
}

// The header may never come (a start that fails): a wait must not outlive its context or its caller.
TEST_F(ResourceHeaderMediatorTest, AWaitEndsCancelledWithTheCallersOrTheContextsToken) {
    // The concrete class is used for the call that passes a caller's token. The interface call
    // below passes none and depends on the context's token.
    auto& concrete = *container->Resolve<ResourceHeaderMediator>();
    CancellationTokenSource caller;
    auto byCaller = concrete.GetResourcePresenterAsync("gems", caller.Token());
    auto byContext = mediator->GetResourcePresenterAsync("gems");
    RunFrames(2);
    caller.Cancel();
    RunFrame();
    ASSERT_TRUE(byCaller.IsCompleted());
    // A cancelled task counts as completed, and reading its result throws. The cast discards the
    // value that is never produced.
    EXPECT_THROW(static_cast<void>(byCaller.Result()), OperationCanceledException);
    // Cancelling the caller's token ends that one wait; the other shares the mediator but not the
    // token.
    EXPECT_FALSE(byContext.IsCompleted());

    context.Cancel();
    RunFrame();
    ASSERT_TRUE(byContext.IsCompleted());
    EXPECT_THROW(static_cast<void>(byContext.Result()), OperationCanceledException);

    // Even with a header now available the cancelled context wins: the new lookup is finished as
    // cancelled before any frame runs.
    BindHeader();
    auto afterRestart = mediator->GetResourcePresenterAsync("gems");
    ASSERT_TRUE(afterRestart.IsCompleted()) << "a gone context's mediator starts nothing";
    EXPECT_THROW(static_cast<void>(afterRestart.Result()), OperationCanceledException);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
