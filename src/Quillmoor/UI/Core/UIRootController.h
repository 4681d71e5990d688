#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {
class IAndroidBackButtonController;
}

namespace Tarnwick::UI {

// Shows each requested screen: holds an input block for the showing, loads a fresh instance, stacks it
// one layer above the newest screen still shown, registers it for the back button, runs its phases and
// releases everything again in reverse order. Errors never reach the caller of ShowUI: they cancel the
// handle or go to the unobserved-error handler.
class UIRootController final : public IUIRootController {
public:
    using Inject =
        Platform::Di::Inject<IUIRootProvider, Quillmoor::AndroidBackButton::IAndroidBackButtonController,
                             Quillmoor::UIBlock::IUIBlockController>;
    using Interfaces = Platform::Di::Interfaces<IUIRootController>;

    class StackItem {
    public:
        StackItem(IUIStackItem& item, bool isBlocking) : item_(&item), isBlocking_(isBlocking) {}
        [[nodiscard]] IUIStackItem& Item() const { return *item_; }
        [[nodiscard]] bool IsBlocking() const { return isBlocking_; }

    private:
        IUIStackItem* item_;
        bool isBlocking_;
    };
    using UIStack = std::vector<std::shared_ptr<const StackItem>>;

    // Pushes a screen for as long as it lives; leaving removes exactly that item, wherever it stands.
    class UIRootScope {
    public:
        UIRootScope(IUIStackItem& root, std::shared_ptr<UIStack> uiStack, bool isBlocking);
        UIRootScope(const UIRootScope&) = delete;
        UIRootScope& operator=(const UIRootScope&) = delete;
        ~UIRootScope();
        void Dispose();

    private:
        std::shared_ptr<const StackItem> stackItem_;
        std::shared_ptr<UIStack> uiStack_;
    };

    UIRootController(std::shared_ptr<IUIRootProvider> uiRootProvider,
                     std::shared_ptr<Quillmoor::AndroidBackButton::IAndroidBackButtonController>
                         androidBackButtonController,
                     std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> uiBlockController);

    [[nodiscard]] bool HasAnyBlockingUI() const override;
    void Show(ShowUIRequest request) override;

    // The screens shown now, oldest first.
    [[nodiscard]] const UIStack& Stack() const { return *uiStack_; }

private:
    // Takes its services by value: a showing may outlive the controller's last other owner.
    static Platform::Async::Task<> Presentation(
        std::shared_ptr<IUIRootProvider> provider,
        std::shared_ptr<Quillmoor::AndroidBackButton::IAndroidBackButtonController> backButton,
        std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> blocks, std::shared_ptr<UIStack> uiStack,
        ShowUIRequest request, Platform::Subscription cancelWithCaller);

    std::shared_ptr<IUIRootProvider> uiRootProvider_;
    std::shared_ptr<Quillmoor::AndroidBackButton::IAndroidBackButtonController> androidBackButtonController_;
    std::shared_ptr<Quillmoor::UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<UIStack> uiStack_;
};

}  // namespace Tarnwick::UI
