#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Shop/UI/ShopUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Bundle {
class IBundleControllerReadOnly;
}
namespace Tarnwick::Quillmoor::DynamicBundles {
class DynamicBundlePresenter;
}

namespace Tarnwick::Quillmoor::Shop {

class FlashSaleAdRefreshPresenter;
class IShopSectionConfig;
class ShopCategoryTitlePresenter;
class ShopDataVariables;
class ShopSection;

// The shop screen: one scrolling page of sections, each a title over a grid of unit views, and the
// dynamic bundle slots. It follows the shop while it is open, scrolls to a section when asked, and ends
// on its close button (or back) without a unit, or with the unit bought in a section that closes the shop.
class ShopUIRoot final : public Tarnwick::UI::UIRootWithResultBase<ShopUIHandle, ShopUIResult> {
public:
    static constexpr std::string_view TypeName = "ShopUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/Shop/Title";
    static constexpr const char* VIPSection = "VIP Pass";
    static constexpr const char* BundlesSection = "Bundles";
    static constexpr const char* FlashSalesSection = "Flash Sales";

    ShopUIRoot() = default;
    ShopUIRoot(const ShopUIRoot&) = default;

    // The page's template, unless one is known under its key: "Content" with "Title", "CloseButton" and
    // "ShopScrollView" (whose "Viewport/Content" holds the sections), and hidden "Templates".
    static void RegisterTemplate();

    // Set in the template.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ShopCategoryContainer;
    Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> ShopScrollView;
    int CategorySpawnSiblingIndex = 3;
    Platform::Ui::SpritePtr CategoryCoinSprite;
    Platform::Ui::SpritePtr CategoryGemSprite;
    Platform::Engine::ObjectRef<ShopCategoryTitlePresenter> TitleTemplate;
    Platform::Engine::ObjectRef<ShopCategoryTitlePresenter> TitleLimitedTimeTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemGroupTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> VIPGroupTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BundleGroupTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemLimitedTimeTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> VIPBundleTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BundleTemplate;
    Platform::Engine::ObjectRef<FlashSaleAdRefreshPresenter> FlashSaleRefreshButtonTemplate;
    std::vector<Platform::Engine::ObjectRef<DynamicBundles::DynamicBundlePresenter>> BundlePresenters;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CheatTitle;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CheatCollectionPresenter;

    // Places every shown section and its active units, reusing the views already made by position.
    void UpdateAllShopUnits();
    void UpdateDynamicBundles();
    // Brings the title of the section into view; a section without a title leaves the page where it is.
    [[nodiscard]] Platform::Async::Task<> ScrollToGivenSection(std::string sectionId,
                                                               Platform::Async::CancellationToken ct);

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    // Also brings the dynamic bundles' badge up to date: a purchase here may have ended one.
    [[nodiscard]] Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<ShopUIResult> IdleWithResult(
        Platform::Async::CancellationToken ct) override;

private:
    using UnitPtr = std::shared_ptr<ShopDataVariables>;
    using ObjectPtr = Platform::Engine::ObjectRef<Platform::Engine::GameObject>;

    [[nodiscard]] Platform::Async::Task<ShopUIResult> WaitForSuccessfulPurchaseToCloseShop(
        Platform::Async::CancellationToken ct);
    void SpawnCategories();
    void SpawnCategory(const ShopSection& section);
    void CreateSectionTitle(const ShopSection& section, const IShopSectionConfig& config);
    void SpawnItemsToCategory(const ShopSection& section);
    [[nodiscard]] Platform::Engine::GameObject* ChildOrCopy(Platform::Engine::GameObject& container,
                                                            int index, const ObjectPtr& original) const;
    void SetupView(Platform::Engine::GameObject& view, const UnitPtr& unit) const;
    void UpdateView(const UnitPtr& unit, Platform::Engine::GameObject* view,
                    const std::string& sectionId) const;
    void OnPurchaseComplete(const std::string& unitId, const std::string& sectionId);
    [[nodiscard]] const Bundle::IBundleControllerReadOnly& Bundles() const;
    // The cheat panel on this game's services, folded under its title (builds with the cheats only).
    void ShowCheats();

    std::map<std::string, ObjectPtr> shopViewInstanceLookup;
    std::map<std::string, ObjectPtr> shopNormalCategoryContainerByName;
    std::vector<std::shared_ptr<ShopSection>> instantiatedCategories;
    std::shared_ptr<Bundle::IBundleControllerReadOnly> bundleViews_;
};

}  // namespace Tarnwick::Quillmoor::Shop
