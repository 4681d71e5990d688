/*
 * Builds the gifts screen's template in code and runs the screens made from it. RegisterTemplate
 * puts Build in the asset catalog under the screen's address; Build lays out the frame, the texts,
 * the reward row and the OK button, and stores the references that the instance methods read
 * later. Init fills the row from the handle's gifts, and Idle waits until OK or the background is
 * clicked. The back button goes through OK's click event, so it ends the same wait.
 */
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRoot.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupTemplate.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Gifts::UI {
namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;

constexpr int UiLayer = 5;
const Color GoColor(0.45F, 0.75F, 0.4F, 1);

void Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(GiftsRewardsUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<GiftsRewardsUIRoot>();
    auto& content = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 820));

    auto& title = Tarnwick::UI::MessageScreenTemplate::AddText(
        content, "Title", GiftsRewardsUIRoot::TitleTerm, 60, Vector2(700, 100), 310);
    title.SetColor(Quillmoor::UI::TextColors::Ink);
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    auto& text = Tarnwick::UI::MessageScreenTemplate::AddText(content, "Text", GiftsRewardsUIRoot::TextTerm,
                                                              40, Vector2(780, 80), 210);
    text.SetColor(Quillmoor::UI::TextColors::Ink);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

    auto& row = Platform::Ui::UiFactory::CreateRect(content, "Rewards", Vector2(820, 280));
    row.SetAnchoredPosition(Vector2(0, 10));
    auto& layout = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(40);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the layout only places the rewards: each keeps
    // its own size, and the group stays centred for one gift or several.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& rewards = row.GetGameObject().AddComponent<::RewardCollectionPresenter>();
    rewards.Template =
        &PlayerResources::GenericRewardingPopupTemplate::BuildRewardTemplate(row.GetTransform());
    screen.RewardCollectionPresenter = &rewards;

    auto& ok =
        Tarnwick::UI::MessageScreenTemplate::AddButton(content, "OkButton", GiftsRewardsUIRoot::OkTerm, -300);
    ok.GetRectTransform()->SetSizeDelta(Vector2(520, 130));
    if (auto* image = ok.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(GoColor);
    }
    if (auto* label = ok.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        label->SetColor(Color::White());
    }
    screen.OkButton = &ok;
}

}  // namespace

void GiftsRewardsUIRoot::RegisterTemplate() {
    const std::string address = "UIRoots/" + std::string(TypeName) + ".prefab";
    // Makes repeated calls harmless: an address already in the catalog keeps its first
    // registration.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

void GiftsRewardsUIRoot::Init() {
    // A missing presenter or handle leaves the row unfilled and the screen still opens.
    if (auto* rewards = RewardCollectionPresenter.Get(); rewards != nullptr && UIHandle()) {
        rewards->LoadRewards(UIHandle()->Gifts());
    }
}

Platform::Async::Task<> GiftsRewardsUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    // A template without its OK button is a setup error, reported before the pointer is used
    // below.
    if (ok == nullptr) {
        throw std::logic_error("GiftsRewardsUIRoot needs its OkButton");
    }
    // Linked to ct, so cancelling the caller ends both click waits, while idle.Cancel() ends them
    // without cancelling the caller's token.
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    const auto okClicked = ok->OnClickAsync(idle.Token());
    const auto backgroundClicked = OnBackgroundClickAsync(idle.Token());
    const auto first = Platform::Async::WhenAny(okClicked, backgroundClicked);
    co_await first;
    // After one click the other wait is still pending; this ends it, so that it does not outlast
    // the screen.
    idle.Cancel();
    // A cancelled ct ends the click waits too, so reaching this point does not prove a click; the
    // check reports that case as a cancellation and not as a normal close.
    ct.ThrowIfCancellationRequested();
}

void GiftsRewardsUIRoot::HandleAndroidBackButtonPressed() {
    // Raises the same event a tap on OK raises, so Idle needs no third wait; without a button the
    // press does nothing.
    if (Platform::Ui::Button* ok = OkButton.Get()) {
        ok->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::Gifts::UI
