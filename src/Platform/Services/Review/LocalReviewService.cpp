/*
 * Plays a store's review flow inside the process. Each request takes one queued outcome, or Ok
 * when none is queued, and leaves it in current_ for the launch that follows. The request itself
 * acts on FailRequest and the launch on FailLaunch; both count the call and settle their result
 * before waiting a frame. A successful launch builds the card unless one is already open.
 */
#include "Platform/Services/Review/LocalReviewService.h"

#include <string>

#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Services::Review {

namespace {

// Above every screen of the game, as the store's own card would be.
constexpr int CardSortingOrder = 30000;

}  // namespace

const std::shared_ptr<LocalReviewService>& LocalReviewService::Shared() {
    static const std::shared_ptr<LocalReviewService> service = std::make_shared<LocalReviewService>();
    return service;
}

// The match is exact and case-sensitive; other text, including empty text, gives nullopt.
std::optional<LocalReviewService::Outcome> LocalReviewService::ParseOutcome(std::string_view text) {
    if (text == "ok") {
        return Outcome::Ok;
    }
    if (text == "fail-request") {
        return Outcome::FailRequest;
    }
    if (text == "fail-launch") {
        return Outcome::FailLaunch;
    }
    return std::nullopt;
}

Async::Task<ReviewFlowRequest> LocalReviewService::RequestReviewFlow() {
    ++requests_;
    const Outcome outcome = outcomes_.empty() ? Outcome::Ok : outcomes_.front();
    if (!outcomes_.empty()) {
        outcomes_.pop_front();
    }
    current_ = outcome;
    // Copied before the wait because another request or a Reset may change requests_ while this
    // one is suspended. The first request carries 1.
    const int64_t number = requests_;
    co_await Async::NextFrame();
    // FailLaunch counts as a success at this stage, so the caller gets its info and meets the
    // failure at the launch.
    if (outcome == Outcome::FailRequest) {
        co_return ReviewFlowRequest{ReviewErrorCode::ErrorRequestingFlow, nullptr};
    }
    co_return ReviewFlowRequest{ReviewErrorCode::NoError,
                                std::make_shared<const PlayReviewInfo>(PlayReviewInfo{number})};
}

Async::Task<ReviewErrorCode> LocalReviewService::LaunchReviewFlow(const PlayReviewInfo& /*info*/) {
    ++launches_;
    // Read and cleared before the wait, so one outcome fails at most one launch. After a
    // FailLaunch request the first launch fails, and a second without a new request succeeds,
    // because an empty current_ never equals FailLaunch.
    const bool fails = current_ == Outcome::FailLaunch;
    current_.reset();
    co_await Async::NextFrame();
    if (fails) {
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    }
    ShowCard();
    co_return ReviewErrorCode::NoError;
}

bool LocalReviewService::IsCardOpen() const {
    // The buttons destroy the card without clearing card_, so this answer rests on the reference
    // testing false once its object is gone.
    return static_cast<bool>(card_);
}

void LocalReviewService::ShowCard() {
    if (IsCardOpen()) {
        return;
    }
    auto& canvas = Ui::UiFactory::CreateCanvas(CardName, CardSortingOrder);
    Engine::GameObject& root = canvas.GetGameObject();
    auto& rootRect = *root.GetComponent<Ui::RectTransform>();
    auto& shade =
        Ui::UiFactory::CreateImage(rootRect, "Shade", Engine::Vector2(1080, 1920), Ui::Color(0, 0, 0, 0.5F));
    shade.GetRectTransform()->Stretch();
    auto& card = Ui::UiFactory::CreateImage(rootRect, "Card", Engine::Vector2(900, 700), Ui::Color::White());
    auto& title = Ui::UiFactory::CreateLabel(card.GetTransform(), "Title", 56, Engine::Vector2(800, 100),
                                             Engine::Vector2(0, 240), Ui::Color(0.1F, 0.1F, 0.1F, 1));
    title.SetText("Rate Quillmoor");
    for (int star = 0; star < 5; ++star) {
        auto& image = Ui::UiFactory::CreateImage(card.GetTransform(), "Star" + std::to_string(star + 1),
                                                 Engine::Vector2(120, 120), Ui::Color::White(),
                                                 Ui::Sprite::Create("Icons/Star"));
        // Centres the row: the five stars sit at x = -300, -150, 0, 150 and 300, and at 120 wide
        // they leave gaps of 30.
        image.GetRectTransform()->SetAnchoredPosition(
            Engine::Vector2(-300.0F + 150.0F * static_cast<float>(star), 60));
        image.SetPreserveAspect(true);
    }
    auto& submit = Ui::UiFactory::CreateButton(rootRect, "SubmitButton", "Submit", Engine::Vector2(360, 130));
    submit.GetRectTransform()->SetAnchoredPosition(Engine::Vector2(200, -200));
    auto& later = Ui::UiFactory::CreateButton(rootRect, "NotNowButton", "Not now", Engine::Vector2(360, 130));
    later.GetRectTransform()->SetAnchoredPosition(Engine::Vector2(-200, -200));
    // Either button closes the card; the game is told nothing.
    for (Ui::Button* button : {&submit, &later}) {
        button->OnClick().AddListener([card = &root] { Engine::Object::Destroy(card); });
    }
    card_ = &root;
}

void LocalReviewService::Reset() {
    if (IsCardOpen()) {
        Engine::Object::Destroy(card_.Get());
    }
    // Cleared by hand so that IsCardOpen is false at once, whenever the destruction takes effect.
    card_ = nullptr;
    outcomes_.clear();
    current_.reset();
    requests_ = 0;
    launches_ = 0;
}

}  // namespace Platform::Services::Review
