#include "Quillmoor/Items/ItemPresenter.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Platform::Ui::RectTransform;

Platform::Engine::GameObject& Child(Platform::Engine::GameObject& parent, const char* name, float top,
                                    float height) {
    auto* child = Platform::Engine::GameObject::Create(name, &parent.GetTransform());
    auto& rect = child->AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
    return *child;
}

}  // namespace

Platform::Ui::Image* ItemPresenter::GetIcon() const {
    return GetComponent<Platform::Ui::Image>();
}

void ItemPresenter::SetIcon(std::string_view itemId) {
    iconKey_ = std::string(itemId);
    auto* icon = GetIcon();
    if (icon == nullptr) {
        return;
    }
    Platform::Ui::SpritePtr sprite;
    if (!iconKey_.empty()) {
        if (!catalog_) {
            catalog_ = ItemSpriteCatalog::OfGameContext();
        }
        if (catalog_) {
            sprite = catalog_->SpriteForView(iconKey_);
        }
    }
    icon->SetSprite(sprite);
    icon->SetEnabled(sprite != nullptr);
}

Platform::Ui::Image& ItemPresenter::Clock() {
    if (clock_ == nullptr) {
        auto& child = Child(GetGameObject(), "Clock", 0, 12);
        clock_ = &child.AddComponent<Platform::Ui::Image>();
        clock_->SetType(Platform::Ui::Image::Type::Filled);
        clock_->SetFillMethod(Platform::Ui::Image::FillMethod::Horizontal);
    }
    return *clock_;
}

Platform::Ui::Text& ItemPresenter::Action() {
    if (action_ == nullptr) {
        auto& child = Child(GetGameObject(), "ActionText", 100, 34);
        action_ = &child.AddComponent<Platform::Ui::Text>();
        action_->SetFontSize(28);
        action_->SetAlignment(Platform::Ui::TextAnchor::UpperCenter);
        action_->SetColor(Platform::Ui::Color::Black());
    }
    return *action_;
}

void ItemPresenter::ShowClock(float fill, bool red) {
    clockShown_ = true;
    clockFill_ = std::clamp(fill, 0.0F, 1.0F);
    clockRed_ = red;
    auto& clock = Clock();
    clock.GetGameObject().SetActive(true);
    clock.SetFillAmount(clockFill_);
    clock.SetColor(red ? Platform::Ui::Color::Red() : Platform::Ui::Color(0.2F, 0.6F, 1.0F));
}

void ItemPresenter::HideClock() {
    clockShown_ = false;
    clockRed_ = false;
    if (clock_ != nullptr) {
        clock_->GetGameObject().SetActive(false);
    }
}

void ItemPresenter::SetActionText(std::string text) {
    actionText_ = std::move(text);
    if (action_ != nullptr || !actionText_.empty()) {
        Action().SetText(actionText_);
    }
}

void ItemPresenter::SetActionTextVisible(bool visible) {
    actionTextVisible_ = visible;
    if (action_ != nullptr || visible) {
        Action().GetGameObject().SetActive(visible);
    }
}

void ItemPresenter::SetSpawnerAmount(int count) {
    spawnerAmount_ = count;
}

void ItemPresenter::SetMatchHighlightActive(bool active) {
    highlight_ = active;
    if (glow_ == nullptr) {
        if (!active) {
            return;
        }
        auto& child = Child(GetGameObject(), "MatchHighlight", 0, 0);
        auto& rect = *child.GetComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({-6, -6});
        rect.SetOffsetMax({6, 6});
        glow_ = &child.AddComponent<Platform::Ui::Image>();
        glow_->SetColor(Platform::Ui::Color(1.0F, 0.85F, 0.25F, 0.4F));
        glow_->SetRaycastTarget(false);
    }
    glow_->GetGameObject().SetActive(active);
}

void ItemPresenter::SetReadyForTask(bool value) {
    readyForTask_ = value;
    if (checkMark_ == nullptr) {
        if (!value) {
            return;
        }
        auto& child = Child(GetGameObject(), "CheckMark", 0, 0);
        auto& rect = *child.GetComponent<RectTransform>();
        rect.SetAnchors({0.55F, 0.0F}, {1.0F, 0.45F});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        checkMark_ = &child.AddComponent<Platform::Ui::Image>();
        checkMark_->SetSprite(Platform::Ui::Sprite::Create("Icons/Check"));
        checkMark_->SetRaycastTarget(false);
    }
    checkMark_->GetGameObject().SetActive(value);
}

void ItemPresenter::SetBigIcon(std::string key) {
    if (bigIconLocked_) {
        return;
    }
    bigIcon_ = std::move(key);
    if (bigImage_ == nullptr) {
        if (bigIcon_.empty()) {
            return;
        }
        auto& child = Child(GetGameObject(), "BigIcon", 0, 0);
        auto& rect = *child.GetComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        // Below every other look of the cell (the lock badge of the stairs among them).
        rect.SetAsFirstSibling();
        bigImage_ = &child.AddComponent<Platform::Ui::Image>();
        bigImage_->SetRaycastTarget(false);
    }
    bigImage_->SetSprite(bigIcon_.empty() ? nullptr : Platform::Ui::Sprite::Create(bigIcon_));
    bigImage_->GetGameObject().SetActive(!bigIcon_.empty());
}

void ItemPresenter::SetSmallIconsVisible(bool visible) {
    smallIconsVisible_ = visible;
    if (auto* icon = GetIcon()) {
        icon->SetEnabled(visible && icon->GetSprite() != nullptr);
    }
    auto& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto& child = transform.GetChild(i)->GetGameObject();
        if (child.Name() == ExtraIconName) {
            child.SetActive(visible);
        }
    }
}

void ItemPresenter::Punch() {
    ++punches_;
    auto& transform = GetTransform();
    // A second punch starts from the resting size, not from wherever the first one had got to.
    Platform::Tween::Tweens::Kill(&transform);
    transform.SetLocalScale(Platform::Engine::Vector3(1, 1, 1));
    Platform::Tween::PunchScale(transform, Platform::Engine::Vector3(0.2F, 0.2F, 0), 0.35F, 6, 0.5F);
}

void ItemPresenter::ResetLooks() {
    HideClock();
    SetActionText({});
    SetActionTextVisible(false);
    spawnerAmount_ = -1;
    bubble_ = false;
    lock_ = false;
}

}  // namespace Tarnwick::Quillmoor::Items
