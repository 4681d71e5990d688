/*
 * Builds the events' UI in code and registers the builders as templates: the start and end popups
 * in the asset catalog, the badge and the event task card in the engine's resources. Register is
 * the entry point and hands over the builder functions, each of which fills the empty root object
 * it is given. The builders create the visible parts and store pointers to them in the presenter
 * or screen component on the root, which is how that component reaches its labels and buttons.
 * Countdown is shared by the start popup and the task card.
 */
#include "Quillmoor/Events/EventsTemplates.h"

#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Events/EventBadgePresenter.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIRoot.h"
#include "Quillmoor/Gameplay/Tasks/UI/EventTaskCardPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplateProvider.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/Time/UI/RemainingTimePresenter.h"
#include "Quillmoor/Time/UI/TextLocalizedTimeSpanFormatter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Events {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = UI::TemplateParts;

constexpr int UiLayer = 5;
const Color PanelColor(0.99F, 0.95F, 0.9F, 1);
const Color FairPink(0.97F, 0.73F, 0.82F, 1);
const Color FairRed(0.85F, 0.3F, 0.42F, 1);

// Returns the same text it was given, as Wrapped does, so that both can be put around the call
// that creates a label.
Platform::Ui::Text& Localized(Platform::Ui::Text& text, std::string_view term) {
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

Platform::Ui::Text& Wrapped(Platform::Ui::Text& text) {
    text.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Wrap);
    return text;
}

// The days or the clock left in the event, over a localised "ends in".
Time::UI::RemainingTimePresenter& Countdown(Transform& parent, const std::string& name, Vector2 position,
                                            Vector2 size, float fontSize, Color color) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(position);
    auto& remaining = rect.GetGameObject().AddComponent<Time::UI::RemainingTimePresenter>();
    // Makes two labels of the same size in the same place, one for days and one for hours. Both
    // start inactive, so nothing shows until one is switched on, and they must not be active
    // together or their texts overlap.
    for (const bool days : {true, false}) {
        auto& label = UiFactory::CreateLabel(rect, days ? "DaysLabel" : "HoursLabel", fontSize, size,
                                             Vector2(0, 0), color);
        // Each label gets its own parameter component, since the two terms are filled in
        // separately. It is added before the term is attached, as in the popup and the badge.
        auto& params =
            label.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
        Localized(label, days ? EventsTemplates::DaysTerm : EventsTemplates::HoursTerm);
        label.GetGameObject().SetActive(false);
        if (days) {
            remaining.DaysLabel = &label;
            remaining.DaysParamsManager = &params;
        } else {
            remaining.HoursLabel = &label;
            remaining.HoursParamsManager = &params;
        }
    }
    // The component belongs to the object just created, so callers may keep its address for as
    // long as that object lives.
    return remaining;
}

// The start popup (title, picture, text, countdown, OK and close) or the end popup (title, picture, the
// refund line, OK).
void BuildPopup(GameObject& root, bool start) {
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& screen = root.AddComponent<GenericEvent::GenericEventAdvertisementUIRoot>();
    // The dimmer is created before the panel, which as the later sibling is drawn over it.
    screen.SetBackground(&Parts::Dimmer(root.GetTransform(), 0.7F));
    // The end popup has no countdown and is 200 units shorter.
    const Vector2 panelSize(940, start ? 1200 : 1000);
    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, PanelColor, Parts::RoundedPanel());
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    // Lets the panel take the taps that land on it, so they do not fall through to the dimmer
    // behind.
    panel.SetRaycastTarget(true);
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    Transform& inside = panel.GetTransform();
    // Heights are counted from the panel's centre, so top is its upper edge and -top its lower
    // one. The start popup has top = 600 and its title at 490; the end popup has top = 500 and its
    // title at 390. Offsets from top thus keep the shared parts at the same distance from the
    // upper edge in both.
    const float top = panelSize.y / 2;

    Localized(Parts::Label(inside, "Title", 64, Vector2(760, 110), Vector2(0, top - 110)),
              start ? EventsTemplates::StartTitleTerm : EventsTemplates::EndTitleTerm);

    auto& picture = UiFactory::CreateImage(inside, "PopupBackgroundImage", Vector2(820, 320), FairPink,
                                           Parts::RoundedPanel());
    picture.SetType(Platform::Ui::Image::Type::Sliced);
    picture.GetRectTransform()->SetAnchoredPosition(Vector2(0, top - 360));
    screen.PopupBackgroundImage = &picture;
    auto& tent = UiFactory::CreateImage(picture.GetTransform(), "FairIcon", Vector2(260, 260), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/EventFair"));
    tent.SetPreserveAspect(true);
    // The icon is decoration and should not catch taps.
    tent.SetRaycastTarget(false);

    // Shared by both popups; only the term differs. In the end popup its centre is at 500 - 680 =
    // -180 and it reaches down to -310, while the OK button starts at -320, so a taller box would
    // run into the button.
    auto& text = Wrapped(Parts::Label(inside, "Text", 44, Vector2(820, 260), Vector2(0, top - 680)));
    if (start) {
        Localized(text, EventsTemplates::StartTextTerm);
        // The container holds the "ends in" line and the countdown together, so the screen can
        // show or hide both through TimerContainer.
        auto& timer = UiFactory::CreateRect(inside, "TimerContainer", Vector2(820, 120));
        timer.SetAnchoredPosition(Vector2(0, top - 880));
        Localized(Parts::Label(timer, "EndsIn", 38, Vector2(820, 50), Vector2(0, 30),
                               Platform::Ui::TextAnchor::MiddleCenter, UI::TextColors::SoftInk),
                  EventsTemplates::EndsInTerm);
        screen.RemainingTimePresenter =
            &Countdown(timer, "Countdown", Vector2(0, -28), Vector2(820, 64), 56, FairRed);
        screen.TimerContainer = &timer.GetGameObject();
        auto& close = Parts::CornerCloseButton(inside, panelSize);
        // Replaces the size and place that CornerCloseButton chose. With the 940 by 1200 panel the
        // button sits at 470 - 100 = 370 across and 600 - 75 = 525 up.
        close.GetRectTransform()->SetSizeDelta(Vector2(160, 110));
        close.GetRectTransform()->SetAnchoredPosition(Vector2(panelSize.x / 2 - 100, top - 75));
        // The button may have no image of its own; then there is no aspect to keep.
        if (auto* icon = close.GetComponent<Platform::Ui::Image>()) {
            icon->SetPreserveAspect(true);
        }
        // Only the start popup sets CloseButton, TimerContainer and RemainingTimePresenter, and
        // only the end popup sets LocalizationParamsManager. Code that works on this screen has to
        // allow for the ones its popup leaves unset.
        screen.CloseButton = &close;
    } else {
        // The coins paid back are the "VALUE" parameter of this line.
        screen.LocalizationParamsManager =
            &text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
        Localized(text, EventsTemplates::EndTextTerm);
    }
    // Placed from the lower edge, 120 units above it: at -480 in the start popup and at -380 in
    // the end popup.
    screen.OkButton = &Parts::LabelledButton(inside, "OkButton", "Common/OK", Vector2(0, -top + 120),
                                             Parts::ButtonLook{Vector2(360, 120), FairRed, 46});
}

void BuildBadge(GameObject& root) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(140, 140));
    auto& presenter = root.AddComponent<EventBadgePresenter>();
    auto& face = UiFactory::CreateImage(rect, "Button", Vector2(140, 140), PanelColor, Parts::RoundedPanel());
    face.SetType(Platform::Ui::Image::Type::Sliced);
    // Makes the face follow the root's size from here on; the size given at its creation no longer
    // matters.
    face.GetRectTransform()->Stretch();
    presenter.Button = &face.GetGameObject().AddComponent<Platform::Ui::Button>();
    auto& icon = UiFactory::CreateImage(*face.GetRectTransform(), "EventIcon", Vector2(96, 96),
                                        Color::White(), Platform::Ui::Sprite::Create("Icons/EventFair"));
    icon.SetPreserveAspect(true);
    // Taps on the icon have to reach the button on the face beneath it.
    icon.SetRaycastTarget(false);
    // Raised by 14 to leave room for the timer: the 96-unit icon ends at 14 - 48 = -34, and the
    // 34-unit timer line starts at -52 + 17 = -35.
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 14));
    auto& timerText = UiFactory::CreateLabel(*face.GetRectTransform(), "Timer", 26, Vector2(140, 34),
                                             Vector2(0, -52), FairRed);
    auto& params =
        timerText.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    // The deadline presenter below receives this localising component and the parameters, not the
    // bare text, so the remaining time is shown through a localised term.
    auto& term = Platform::Localization::Localize::AttachTo(timerText, "EventBadge/Timer/Days");
    auto& deadline = timerText.GetGameObject().AddComponent<Time::UI::LocalizedDeadlinePresenter>();
    deadline.TimePresentationBehaviour = std::make_shared<Time::UI::TextLocalizedTimeSpanFormatter>();
    deadline.TimeRemainingText = &term;
    deadline.LocalizationParamsManager = &params;
    presenter.LocalizedDeadlinePresenter = &deadline;
}

// The task card with the countdown to the event's end in its top right corner.
void BuildEventTaskCard(GameObject& root) {
    // Comes first: the ribbon is added to the finished card and so is drawn above its parts.
    Gameplay::Tasks::UI::TaskCardTemplate::Build(root);
    auto& presenter = root.AddComponent<Gameplay::Tasks::UI::EventTaskCardPresenter>();
    auto& ribbon = UiFactory::CreateImage(root.GetTransform(), "EventTimer", Vector2(230, 52), FairPink,
                                          Parts::RoundedPanel());
    ribbon.SetType(Platform::Ui::Image::Type::Sliced);
    ribbon.SetRaycastTarget(false);
    ribbon.GetRectTransform()->SetAnchoredPosition(Vector2(355, 118));
    // The countdown is slightly smaller than its 230 by 52 ribbon, which leaves 5 units at each
    // side and 2 above and below.
    presenter.RemainingTimePresenter =
        &Countdown(ribbon.GetTransform(), "Countdown", Vector2(0, 0), Vector2(220, 48), 30, FairRed);
}

// The catalog is both asked and filled through this one function, so the check and the
// registration cannot disagree on the address.
std::string RootAddress(std::string_view name) {
    return "UIRoots/" + std::string(name) + std::string(Platform::Assets::AssetCatalog::kTemplateExtension);
}

}  // namespace

// Each template is registered only if its key is still free. Calling this again is therefore
// harmless, and a template registered earlier under the same key is kept.
void EventsTemplates::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(RootAddress(WinterFairStart))) {
        Platform::Assets::AssetCatalog::RegisterTemplate(RootAddress(WinterFairStart),
                                                         [](GameObject& root) { BuildPopup(root, true); });
    }
    if (!Platform::Assets::AssetCatalog::Contains(RootAddress(WinterFairEnd))) {
        Platform::Assets::AssetCatalog::RegisterTemplate(RootAddress(WinterFairEnd),
                                                         [](GameObject& root) { BuildPopup(root, false); });
    }
    if (!Platform::Engine::Resources::HasTemplate(EventBadge)) {
        Platform::Engine::Resources::RegisterTemplate(std::string(EventBadge), &BuildBadge);
    }
    // The key starts with the card provider's own Folder constant, so it follows if that folder
    // changes. The badge is registered under its bare name.
    const std::string card =
        std::string(Gameplay::Tasks::UI::TaskCardTemplateProvider::Folder) + std::string(EventTaskCard);
    if (!Platform::Engine::Resources::HasTemplate(card)) {
        Platform::Engine::Resources::RegisterTemplate(card, &BuildEventTaskCard);
    }
}

}  // namespace Tarnwick::Quillmoor::Events
