/*
 * Builds and takes down the popup test environment: a "Popups" object under the canvas, a
 * container with the back-button controller and recording analytics, and a UI controller injected
 * from it. The container is shared through RootContext, so it is installed before the UI
 * controller is created and replaced at the end.
 */
#include "PopupTestSupport.h"

#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::UI::Testing {

void PopupFixture::SetUp() {
    UiFixture::SetUp();
    popups = Platform::Engine::GameObject::Create(UIController::PopupParentName, &Root());
    popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
    backButtons = std::make_shared<::Tarnwick::Quillmoor::AndroidBackButton::AndroidBackButtonController>(
        std::make_shared<FakeBackButtonInput>());
    analytics = std::make_shared<RecordingUIAnalytics>();
    container = Platform::Di::Container::Create();
    container->Bind<::Tarnwick::Quillmoor::AndroidBackButton::IAndroidBackButtonController>().FromInstance(
        backButtons);
    container->Bind<IUIAnalyticsController>().FromInstance(analytics);
    Root::RootContext::SetContainer(container);
    ui = UIController::Factory().Create();
    container->Inject(*ui);
}

void PopupFixture::TearDown() {
    // An empty container takes over, so the next test can't resolve this one's services through
    // RootContext.
    Root::RootContext::SetContainer(Platform::Di::Container::Create());
    UiFixture::TearDown();
}

Platform::Engine::GameObject& PopupFixture::AddPopup(const std::string& name) {
    auto* popup = Platform::Engine::GameObject::Create(name, &popups->GetTransform());
    popup->SetActive(false);
    return *popup;
}

}  // namespace Tarnwick::Quillmoor::UI::Testing
