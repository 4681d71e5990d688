/*
 * Builds the splash scene in code instead of loading it from an asset. Register hands Build to the
 * scene manager under the splash's name; Build then creates the canvas, background, logo and
 * loading group, and wires each part into the SplashScreenBehaviour on the root object.
 * SplashScreen::Show finds that behaviour by type once the scene is loaded.
 */
#include "Quillmoor/SplashScreen/SplashScreenScene.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/SplashScreen/LoadingBarView.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Quillmoor/SplashScreen/SplashScreenBehaviour.h"

namespace Tarnwick::Quillmoor {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int kUiLayer = 5;
// The localisation term of the percentage text; LoadingBarView fills its parameter.
constexpr const char* kLoadingTerm = "Splash/Loading";

// Creates an empty rectangle that only groups its children, so they can be placed and moved as
// one.
Platform::Ui::RectTransform& Group(Platform::Engine::Transform& parent, const char* name, Vector2 size,
                                   Vector2 position) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

// Runs at every Show, so the check keeps a second splash from registering the same name again.
void SplashScreenScene::Register() {
    if (!Platform::Engine::SceneManager::IsRegistered(SplashScreen::SCENE_NAME)) {
        Platform::Engine::SceneManager::RegisterScene(SplashScreen::SCENE_NAME, -1, &Build);
    }
}

// The background, logo and loading group are siblings under the root, which lets the behaviour
// animate each of them separately. Every setter called on splash here supplies a part that its
// animations or its text and progress updates rely on.
void SplashScreenScene::Build(Platform::Engine::Scene /*scene*/) {
    auto* root = Platform::Engine::GameObject::Create(SplashScreen::SCENE_NAME);
    root->SetLayer(kUiLayer);
    Platform::Ui::UiFactory::MakeDesignCanvas(*root, kSortingOrder);
    auto& splash = root->AddComponent<SplashScreenBehaviour>();
    auto& rootTransform = root->GetTransform();

    auto& background =
        UiFactory::CreateImage(rootTransform, "Background", Vector2(1080, 1920), Color(0.96F, 0.89F, 0.74F));
    // Makes the image fill its parent, whatever size it was created with.
    background.GetRectTransform()->Stretch();
    background.SetRaycastTarget(true);  // nothing under the splash takes a tap
    // The group sits on the background alone, so fading it leaves the logo and the loading group
    // untouched.
    splash.SetBackgroundContainer(&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    // A placeholder until the game has its artwork: a tile with the name on it.
    auto& logo = UiFactory::CreateImage(rootTransform, "Logo", Vector2(640, 640), Color(0.36F, 0.55F, 0.33F));
    logo.GetRectTransform()->SetAnchoredPosition(Vector2(0, 280));
    // A child of the logo tile, so it rises and shrinks along with it.
    auto& title = UiFactory::CreateText(logo.GetGameObject().GetTransform(), "Title", "Quillmoor", 110,
                                        Vector2(620, 200));
    title.SetColor(Color::White());
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    splash.SetLogo(&logo);

    // The slider, percentage and info text all become children of this group and follow it when it
    // slides in or out. Their positions are relative to it: percentage at 140, slider at 60, info
    // text at -60, from top to bottom.
    auto& loading = Group(rootTransform, "Loading", Vector2(900, 420), Vector2(0, -620));
    splash.SetLoadingContainer(&loading.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& loadingTransform = loading.GetGameObject().GetTransform();

    auto& bar = loading.GetGameObject().AddComponent<LoadingBarView>();
    auto& slider = UiFactory::CreateSlider(loadingTransform, "ProgressSlider", Vector2(820, 48));
    // The bar only displays progress, so the player can't drag it.
    slider.SetInteractable(false);
    slider.GetGameObject().GetComponent<Platform::Ui::RectTransform>()->SetAnchoredPosition(Vector2(0, 60));
    bar.SetProgressSlider(&slider);

    // Created empty; the Localize component added below supplies the wording, and the behaviour's
    // Awake sets the first percentage to 0.
    auto& percentage = UiFactory::CreateText(loadingTransform, "ProgressText", "", 44, Vector2(820, 70));
    percentage.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    percentage.SetColor(Color(0.25F, 0.2F, 0.15F));
    percentage.GetRectTransform()->SetAnchoredPosition(Vector2(0, 140));
    bar.SetProgressLocalize(
        &percentage.GetGameObject().AddComponent<Platform::Localization::Localize>(kLoadingTerm));
    splash.SetLoadingBarView(&bar);

    auto& info = UiFactory::CreateText(loadingTransform, "InfoText", "", 30, Vector2(820, 160));
    info.SetAlignment(Platform::Ui::TextAnchor::UpperCenter);
    info.SetColor(Color(0.35F, 0.3F, 0.25F));
    info.GetRectTransform()->SetAnchoredPosition(Vector2(0, -60));
    splash.SetInfoTextComponent(&info);
}

}  // namespace Tarnwick::Quillmoor
