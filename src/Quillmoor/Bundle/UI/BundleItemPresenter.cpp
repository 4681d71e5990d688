/*
 * Fills one entry of a bundle's contents with an icon and a count, and lays the two out by the
 * size of the count. A resource's icon is a copy of the simple image with a sprite from the
 * catalog, while an item's icons are spawned by the main screen. Either way the count's text is
 * set first and AdjustLayout runs last, since it measures that text.
 */
#include "Quillmoor/Bundle/UI/BundleItemPresenter.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Bundle {

using Platform::Engine::Vector2;

Platform::Engine::GameObject& BundleItemPresenter::BuildTemplate(Platform::Ui::RectTransform& parent,
                                                                 Vector2 size, int fontSize) {
    using Platform::Ui::UiFactory;
    auto& rect = UiFactory::CreateRect(parent, "ItemTemplate", size);
    auto& presenter = rect.GetGameObject().AddComponent<BundleItemPresenter>();
    auto& holder = UiFactory::CreateRect(rect, "IconHolder", Vector2(0, 0));
    holder.Stretch(10, 10, 10, 10);
    auto& image =
        UiFactory::CreateImage(holder, "SimpleImage", Vector2(0, 0), Platform::Ui::Color::White(), nullptr);
    image.GetRectTransform()->Stretch();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetGameObject().SetActive(false);
    // With size.y 150 and font size 36 the label is 46.8 high and sits at -51.6, which puts its
    // lower edge at -75, the bottom of the entry.
    const float countHeight = static_cast<float>(fontSize) * 1.3F;
    auto& count = UiFactory::CreateLabel(rect, "Count", fontSize, Vector2(size.x, countHeight),
                                         Vector2(0, -(size.y - countHeight) / 2),
                                         Platform::Ui::Color(0.30F, 0.12F, 0.20F, 1));
    count.SetRaycastTarget(false);
    presenter.IconHolder = &holder;
    presenter.CountText = &count;
    presenter.simpleImageTemplate = &image.GetGameObject();
    presenter.BigNumberSpacing = 4;
    // Copies start inactive too, so whoever makes one has to activate it.
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

void BundleItemPresenter::LoadResource(int32_t legacyId, int32_t amount) {
    // A legacy id without a resource type goes on as an empty code, so the count is still shown.
    ShowIcon(PlayerResources::ResourceTypes::LegacyIdToResourceType(legacyId).GetOrElse(std::string()));
    SetCount(amount);
}

void BundleItemPresenter::LoadResource(const std::string& identifier, int32_t amount) {
    ShowIcon(identifier);
    SetCount(amount);
}

void BundleItemPresenter::Setup(const Gameplay::Data::ItemData& item, int32_t amount,
                                const UI::IInfoManager* mainScreen) {
    // A missing holder or main screen costs only the icons; the count below is still set.
    if (auto* holder = IconHolder.Get(); holder != nullptr && mainScreen != nullptr) {
        mainScreen->SpawnItemIcons(holder->GetTransform(), item, nullptr, true);
    }
    if (auto* count = CountText.Get()) {
        count->SetText(std::to_string(amount));
    }
    AdjustLayout(amount);
}

// Adds a copy under the holder and removes none, so fill an entry once and make a new one for new
// contents.
void BundleItemPresenter::ShowIcon(const std::string& resourceCode) {
    auto* holder = IconHolder.Get();
    const auto* original = simpleImageTemplate.Get();
    if (holder == nullptr || original == nullptr) {
        return;
    }
    auto* copy = Platform::Engine::Object::Instantiate(*original, &holder->GetTransform(), false);
    // The original is inactive and so is its copy until this call.
    copy->SetActive(true);
    if (auto* image = copy->GetComponent<Platform::Ui::Image>(); image != nullptr && ResourceCatalog) {
        image->SetSprite(ResourceCatalog->Resolve(resourceCode));
    }
}

void BundleItemPresenter::SetCount(int32_t amount) {
    if (auto* count = CountText.Get()) {
        count->SetText(std::to_string(amount));
    }
    AdjustLayout(amount);
}

void BundleItemPresenter::AdjustLayout(int32_t amount) {
    // An object with "Squish" in its name keeps the layout it was given, whatever the amount.
    if (GetGameObject().Name().find("Squish") != std::string::npos) {
        return;
    }
    auto* count = CountText.Get();
    auto* holder = IconHolder.Get();
    if (count == nullptr || holder == nullptr) {
        return;
    }
    // The smallest amount that counts as big: with 3 digits it is 10 to the power 2, so 99 keeps
    // the normal layout and 100 moves under the icon.
    const double limit = std::pow(10.0, DigitsToBigNumber - 1);
    if (amount < limit) {
        count->SetAlignment(Platform::Ui::TextAnchor::MiddleRight);
        // Undoes an earlier big number layout; on a stretched holder a zero size delta means the
        // full size of the entry.
        holder->SetSizeDelta(Vector2(0, 0));
        holder->SetAnchoredPosition(Vector2(0, 0));
        return;
    }
    count->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    const float height = count->PreferredHeight() + BigNumberSpacing;
    // On a stretched holder a negative size delta is a reduction. If the text needs 42 and the
    // spacing is 4, the holder becomes 46 shorter and moves up by 23, so its top edge stays in
    // place and 46 is freed at the bottom.
    holder->SetSizeDelta(Vector2(holder->SizeDelta().x, -height));
    holder->SetAnchoredPosition(Vector2(0, height / 2));
}

}  // namespace Tarnwick::Quillmoor::Bundle
