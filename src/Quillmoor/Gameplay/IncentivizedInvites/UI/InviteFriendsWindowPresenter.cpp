/*
 * Shows the window that lists the invite channels, and builds that window in code. Presenting
 * starts loading the list, plays the opening animation and then accepts taps; completing runs the
 * other way round. Loading asks the service for channels, resolves an icon for each through a
 * catalog kept by the window, and clones one row per channel from a hidden template. The flows
 * outlast single frames, so they test whether the window still exists before touching its members
 * again.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsWindowPresenter.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/WebRequest.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsPlatformPresenter.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/GetSocial/IInviteChannel.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::SpritePtr;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Row(0.96F, 0.91F, 0.82F, 1.0F);

// A plain prefix test: an empty string or a bare path is refused, so neither reaches the web
// request.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// A PNG names its size in its header; other images get theirs when the renderer decodes them.
Vector2 EncodedSize(const std::string& bytes) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the 8 of the signature, 8 for the first chunk's length and type, and 4 each
    // for width and height. Shorter data would be read past its end below.
    if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != Signature) {
        return {};
    }
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 1, 0 become 256.
    const auto word = [&bytes](std::size_t at) {
        uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // char may be signed; without the cast a byte of 0x80 or more would turn negative and
            // spoil the higher bits.
            value = (value << 8U) | static_cast<uint8_t>(bytes[at + i]);
        }
        return static_cast<float>(value);
    };
    // Width starts at byte 16 and height at byte 20, right after the signature and the chunk's
    // length and type.
    return {word(16), word(20)};
}

// Builds the row that is cloned for each channel. References set here point to the template's own
// parts.
InviteFriendsPlatformPresenter& ChannelTemplate(Platform::Engine::Transform& parent) {
    auto& row = UiFactory::CreateButton(parent, "ChannelTemplate", "", Vector2(760, 150));
    if (auto* image = row.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Parts::RoundedPanel());
        image->SetType(Platform::Ui::Image::Type::Sliced);
        image->SetColor(Row);
    }
    // The button comes with a label of its own, which the separate name replaces. It is removed
    // immediately so that no clone can carry it along.
    if (auto* label = row.GetTransform().Find("Label")) {
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    auto& presenter = row.GetGameObject().AddComponent<InviteFriendsPlatformPresenter>();
    presenter.Button = &row;
    auto& icon = UiFactory::CreateImage(row.GetTransform(), "Icon", Vector2(110, 110), Color::White());
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-290, 0));
    icon.SetPreserveAspect(true);
    // Icon and name let the pointer through, so a tap anywhere on the row reaches its button.
    icon.SetRaycastTarget(false);
    presenter.Icon = &icon;
    auto& name = Parts::Label(row.GetTransform(), "Name", 46, Vector2(520, 110), Vector2(70, 0),
                              Platform::Ui::TextAnchor::MiddleLeft);
    name.SetRaycastTarget(false);
    presenter.Name = &name;
    // The template itself stays hidden; clones are switched on one by one.
    row.GetGameObject().SetActive(false);
    return presenter;
}

}  // namespace

void InviteFriendsWindowPresenter::Awake() {
    PromisePresentableBase::Awake();
    *iconCatalog_ = Quillmoor::UI::SpriteCatalog::Create();
}

// The container is locked again before use, so the window does not keep it alive.
void InviteFriendsWindowPresenter::Setup(std::shared_ptr<Platform::Di::Container> container,
                                         std::shared_ptr<Social::IGetSocialController> getSocialController) {
    *container_ = container;
    *getSocialController_ = std::move(getSocialController);
}

void InviteFriendsWindowPresenter::InjectDependencies(Platform::Di::Container& container) {
    PromisePresentableBase::InjectDependencies(container);
    // shared_from_this needs a container that is already owned by a shared pointer; otherwise it
    // throws.
    Setup(container.shared_from_this(), container.TryResolve<Social::IGetSocialController>());
}

Platform::Async::Task<> InviteFriendsWindowPresenter::OnPresent(const Payload& payload) {
    const Platform::Engine::ObjectRef<InviteFriendsWindowPresenter> self(this);
    co_await PromisePresentableBase::OnPresent(payload);
    // Not awaited, so a slow network does not hold back the opening animation.
    Platform::Async::Forget(UpdateInvitePlatforms());
    if (auto* animator = Animator.Get()) {
        co_await animator->Animate(true);
    }
    // Taps count from the end of the opening animation, so the window cannot be closed halfway
    // through opening.
    if (self) {
        AttachListeners();
    }
}

Platform::Async::Task<> InviteFriendsWindowPresenter::OnComplete() {
    const Platform::Engine::ObjectRef<InviteFriendsWindowPresenter> self(this);
    // Listeners go first, so a second tap during the closing animation cannot complete the window
    // again.
    DetachListeners();
    if (auto* animator = Animator.Get()) {
        co_await animator->Animate(false);
    }
    // The base completes after the animation, and not at all if the window was destroyed
    // meanwhile.
    if (self) {
        co_await PromisePresentableBase::OnComplete();
    }
}

void InviteFriendsWindowPresenter::AttachListeners() {
    if (auto* close = CloseButton.Get()) {
        *closeClicked_ = close->OnClick().Subscribe([this] { Close(); });
    }
    // A tap beside the panel closes the window just like the button does.
    if (auto* background = Background.Get()) {
        *backgroundClicked_ =
            Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background)
                .OnClick()
                .Subscribe([this](Platform::Ui::PointerEventData* /*data*/) { Close(); });
    }
}

void InviteFriendsWindowPresenter::DetachListeners() {
    closeClicked_->Dispose();
    backgroundClicked_->Dispose();
}

void InviteFriendsWindowPresenter::Close() {
    Platform::Async::Forget(Complete());
}

// Replaces the whole list. It runs unawaited, so exceptions end in the log here.
Platform::Async::Task<> InviteFriendsWindowPresenter::UpdateInvitePlatforms() {
    const Platform::Engine::ObjectRef<InviteFriendsWindowPresenter> self(this);
    std::exception_ptr failure;
    try {
        if (auto* content = Content.Get()) {
            // Counting down keeps the remaining indices valid whether a child leaves the list at
            // once or later.
            for (int index = content->ChildCount() - 1; index >= 0; --index) {
                Platform::Engine::Object::Destroy(&content->GetChild(index)->GetGameObject());
            }
        }
        if (auto* indicator = LoadingIndicator.Get()) {
            indicator->SetActive(true);
        }
        const auto controller = *getSocialController_;
        Channels channels;
        // Without a controller the list of channels is empty and the window shows no rows.
        if (controller) {
            channels = co_await controller->GetInvitePlatforms(GetCancellationTokenOnDestroy());
        }
        // The window may have been destroyed during the request; the same test follows the wait
        // for the icons.
        if (!self) {
            co_return;
        }
        // Rows are made after the last icon has arrived or failed, so the slowest download decides
        // when the list appears.
        const auto sprites = co_await ResolveSprites(channels);
        if (!self) {
            co_return;
        }
        const auto container = container_->lock();
        auto* content = Content.Get();
        auto* rowTemplate = PlatformTemplate.Get();
        for (const auto& channel : channels) {
            if (!channel || content == nullptr || rowTemplate == nullptr) {
                continue;
            }
            auto* row = Platform::Engine::Object::Instantiate(*rowTemplate, content);
            row->GetGameObject().SetName(ChannelPrefix + channel->Id());
            row->GetGameObject().SetActive(true);
            // Injection gives the row its sender. If the container is gone the row still shows,
            // but a tap on it does nothing.
            if (container) {
                container->Inject(*row);
            }
            const auto sprite = sprites.find(channel->Id());
            // A null sprite is fine here: the row then hides its icon and still shows the name.
            row->Present({sprite != sprites.end() ? sprite->second : nullptr, channel});
        }
        if (auto* indicator = LoadingIndicator.Get()) {
            indicator->SetActive(false);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The list stays as far as it got; the window still closes.
    if (failure) {
        TWDebug::LogException(failure);
    }
}

// Takes the channels by value, because they are needed again after the wait, when the icons are
// matched to them.
Platform::Async::Task<std::map<std::string, SpritePtr>> InviteFriendsWindowPresenter::ResolveSprites(
    Channels channels) {
    std::vector<Platform::Async::Task<SpritePtr>> downloads;
    downloads.reserve(channels.size());
    for (const auto& channel : channels) {
        // Null channels get a task too, which yields no sprite. That keeps both lists the same
        // length, so sprite i belongs to channel i.
        downloads.push_back(GetSprite(channel));
    }
    const std::vector<SpritePtr> sprites = co_await Platform::Async::WhenAll(std::move(downloads));
    std::map<std::string, SpritePtr> byId;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i]) {
            // A failed icon is entered as null. If two channels share an id, the later one's
            // sprite stays.
            byId[channels[i]->Id()] = sprites[i];
        }
    }
    co_return byId;
}

// Looks in the catalog first and downloads otherwise.
Platform::Async::Task<SpritePtr> InviteFriendsWindowPresenter::GetSprite(
    std::shared_ptr<const Social::IInviteChannel> channel) {
    if (!channel) {
        co_return nullptr;
    }
    const std::string id = channel->Id();
    SpritePtr cached;
    // A hit may carry an empty sprite from an earlier failure; it is returned as it is, without a
    // new download.
    if (*iconCatalog_ && (*iconCatalog_)->TryResolve(id, cached)) {
        co_return cached;
    }
    const Platform::Engine::ObjectRef<InviteFriendsWindowPresenter> self(this);
    SpritePtr sprite = co_await DownloadIconTexture(channel);
    // Kept also when empty, so a failing address is not asked again while the window lives.
    if (self && *iconCatalog_) {
        // Another request for the same id may have finished during the download. The entry stored
        // first stays, while this caller still gets its own sprite.
        SpritePtr raced;
        if (!(*iconCatalog_)->TryResolve(id, raced)) {
            (*iconCatalog_)->Add(id, sprite);
        }
    }
    co_return sprite;
}

// Yields null for a refused address or a failed response. It uses no members, so it can finish
// even when the window is gone.
Platform::Async::Task<SpritePtr> InviteFriendsWindowPresenter::DownloadIconTexture(
    std::shared_ptr<const Social::IInviteChannel> channel) {
    const std::string url = channel->IconUrl();
    if (!IsWebAddress(url)) {
        TWDebug::LogWarning("The icon of the invite channel \"" + channel->Id() +
                            "\" is not a web address and is not fetched: " + url);
        co_return nullptr;
    }
    const Platform::Engine::WebResponse response = co_await Platform::Engine::WebRequest::Get(url).Send();
    if (!response.IsSuccess()) {
        TWDebug::LogError(response.error.empty() ? "HTTP " + std::to_string(response.status)
                                                 : response.error);
        co_return nullptr;
    }
    // For images other than PNG the empty size is passed on.
    const Vector2 size = EncodedSize(response.body);
    auto texture =
        Platform::Ui::Texture2D::FromEncoded(std::vector<uint8_t>(response.body.begin(), response.body.end()),
                                             static_cast<int>(size.x), static_cast<int>(size.y));
    texture->SetName(channel->Id());
    co_return Platform::Ui::Sprite::FromTexture(texture, "InviteChannel/" + channel->Id(),
                                                Platform::Engine::Rect(0, 0, 1, 1));
}

// Puts the window together under an empty root and wires the references that the methods above
// read.
void InviteFriendsWindowPresenter::Build(Platform::Engine::GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    root.AddComponent<Platform::Ui::PlayableDirector>();
    auto& animator = root.AddComponent<Quillmoor::UI::SimplePopupAnimator>();
    // Opening and closing get the same length.
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("InviteFriendsOpen", AnimationSeconds);
    animator.CloseTimeline = Platform::Ui::TimelineAsset::Create("InviteFriendsClose", AnimationSeconds);
    auto& popup = root.AddComponent<InviteFriendsWindowPresenter>();
    popup.Animator = &animator;

    // A dark layer stretched over the whole root. It has to take pointer hits, since a tap on it
    // closes the window.
    auto& background =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    background.SetRaycastTarget(true);
    background.GetRectTransform()->Stretch();
    popup.Background = &background.GetGameObject();

    const Vector2 panelSize(900, 1000);
    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Panel", panelSize, Paper, Parts::RoundedPanel());
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    auto& content = panel.GetTransform();
    auto& title = Parts::Label(content, "Title", 58, Vector2(680, 110), Vector2(0, 410));
    title.SetFontStyle(Platform::Ui::FontStyle::Bold);
    Platform::Localization::Localize::AttachTo(title, TitleTerm);

    auto& loading = Parts::Label(content, "LoadingIndicator", 44, Vector2(600, 100), Vector2(0, 0));
    Platform::Localization::Localize::AttachTo(loading, LoadingTerm);
    // Hidden until UpdateInvitePlatforms starts loading.
    loading.GetGameObject().SetActive(false);
    popup.LoadingIndicator = &loading.GetGameObject();

    auto& list = UiFactory::CreateRect(content, "Content", Vector2(780, 720));
    list.SetAnchoredPosition(Vector2(0, -70));
    auto& layout = list.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // Four rows of 150 with three gaps of 26 take 678 of the list's 720.
    layout.SetSpacing(26);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // With control and expansion off, rows keep the size given in the template.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    popup.Content = &list.GetTransform();

    // The button template waits hidden beside the list, so clearing the list leaves it.
    auto& templates = UiFactory::CreateRect(content, "Templates", Vector2(10, 10));
    popup.PlatformTemplate = &ChannelTemplate(templates.GetTransform());

    // Placed from the panel's size, so the button follows if panelSize changes.
    popup.CloseButton = &Parts::CornerCloseButton(content, panelSize);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
