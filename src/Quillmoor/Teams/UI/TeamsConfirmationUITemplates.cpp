#include "Quillmoor/Teams/UI/TeamsConfirmationUITemplates.h"

#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/UI/TeamsLeaveConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberKickConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberPromoteConfirmationUIRoot.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Vector2;
using Tarnwick::UI::MessageScreenTemplate;

constexpr int UiLayer = 5;
constexpr float TitleSize = 60;
constexpr float MessageSize = 44;
const Vector2 PanelSize(900, 900);

template <class TRoot>
std::string Address() {
    return "UIRoots/" + std::string(TRoot::TypeName) + ".prefab";
}

template <class TRoot>
TRoot& Screen(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "<TypeName>(Clone)/Content/...".
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    return root.AddComponent<TRoot>();
}

Platform::Ui::Button& CloseButton(Platform::Engine::Transform& panel) {
    auto& close = Platform::Ui::UiFactory::CreateButton(panel, "CloseButton", "X", Vector2(120, 120));
    close.GetRectTransform()->SetAnchoredPosition(Vector2(PanelSize.x / 2 - 80, PanelSize.y / 2 - 80));
    return close;
}

template <class TRoot>
struct Built {
    TRoot& screen;
    Platform::Engine::Transform& panel;
};

// Title, message, close, cancel on the left and OK on the right.
template <class TRoot>
Built<TRoot> Confirmation(Platform::Engine::GameObject& root, std::string_view title,
                          std::string_view message, std::string_view ok) {
    auto& screen = Screen<TRoot>(root);
    auto& panel = MessageScreenTemplate::BuildFrame(root, screen, PanelSize);
    MessageScreenTemplate::AddText(panel, "Title", title, TitleSize, Vector2(800, 100), 300);
    MessageScreenTemplate::AddText(panel, "Message", message, MessageSize, Vector2(800, 220), 110);
    screen.CloseButton = &CloseButton(panel);
    auto& cancel = MessageScreenTemplate::AddButton(panel, "CancelButton",
                                                    TeamsConfirmationUITemplates::CancelTerm, -300);
    cancel.GetRectTransform()->SetAnchoredPosition(Vector2(-200, -300));
    screen.CancelButton = &cancel;
    auto& confirm = MessageScreenTemplate::AddButton(panel, "OkButton", ok, -300);
    confirm.GetRectTransform()->SetAnchoredPosition(Vector2(200, -300));
    screen.OkButton = &confirm;
    return {screen, panel};
}

void BuildLeave(Platform::Engine::GameObject& root) {
    using T = TeamsConfirmationUITemplates;
    const auto built = Confirmation<TeamsLeaveConfirmationUIRoot>(root, T::LeaveTitleTerm,
                                                                  T::LeaveMessageTerm, T::LeaveOkTerm);
    auto& warning = MessageScreenTemplate::AddText(built.panel, "LeaderWarning", T::LeaveLeaderWarningTerm,
                                                   40, Vector2(800, 120), -90);
    warning.SetColor(Platform::Ui::Color(0.75F, 0.12F, 0.1F, 1));
    auto& group = root.AddComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry leader;
    leader.Key = true;
    leader.SceneObjects.emplace_back(&warning.GetGameObject());
    group.Entries.push_back(std::move(leader));
    group.Validate();
    built.screen.VisibleObjectsWhenLeader = &group;
}

void BuildKick(Platform::Engine::GameObject& root) {
    using T = TeamsConfirmationUITemplates;
    Confirmation<TeamsMemberKickConfirmationUIRoot>(root, T::KickTitleTerm, T::KickMessageTerm,
                                                    T::KickOkTerm);
}

void BuildPromote(Platform::Engine::GameObject& root) {
    using T = TeamsConfirmationUITemplates;
    Confirmation<TeamsMemberPromoteConfirmationUIRoot>(root, T::PromoteTitleTerm, T::PromoteMessageTerm,
                                                       T::PromoteOkTerm);
}

void BuildLeaveWhileLeader(Platform::Engine::GameObject& root) {
    using T = TeamsConfirmationUITemplates;
    auto& screen = Screen<TeamsLeaveWhileLeaderUIRoot>(root);
    auto& panel = MessageScreenTemplate::BuildFrame(root, screen, Vector2(900, 760));
    MessageScreenTemplate::AddText(panel, "Title", T::LeaveWhileLeaderTitleTerm, TitleSize, Vector2(800, 100),
                                   230);
    MessageScreenTemplate::AddText(panel, "Message", T::LeaveWhileLeaderMessageTerm, MessageSize,
                                   Vector2(800, 260), 30);
    screen.OkButton = &MessageScreenTemplate::AddButton(panel, "OkButton", T::OkTerm, -240);
}

void RegisterOnce(const std::string& address, void (*build)(Platform::Engine::GameObject&)) {
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

void TeamsConfirmationUITemplates::Register() {
    RegisterOnce(Address<TeamsLeaveConfirmationUIRoot>(), &BuildLeave);
    RegisterOnce(Address<TeamsMemberKickConfirmationUIRoot>(), &BuildKick);
    RegisterOnce(Address<TeamsMemberPromoteConfirmationUIRoot>(), &BuildPromote);
    RegisterOnce(Address<TeamsLeaveWhileLeaderUIRoot>(), &BuildLeaveWhileLeader);
}

}  // namespace Tarnwick::Quillmoor::Teams
