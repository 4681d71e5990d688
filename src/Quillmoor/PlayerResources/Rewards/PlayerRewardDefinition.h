#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopData;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleControllerReadOnly;
}
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
struct DynamicBundleDataConfig;
}  // namespace Tarnwick::Quillmoor::DynamicBundles

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {

class Reward;

// One reward in every feature's vocabulary, and the rules that turn lists of them into resource codes.
class PlayerRewardDefinition {
public:
    // What a reward or a generator output grants. Saved and configured as its number.
    enum class ResourceTypeEnum : int32_t {
        None = 0,
        Item = 1,
        Exp = 2,
        Energy = 3,
        Money = 4,
        Gem = 5,
        Res = 6
    };

    struct RewardWithId {
        // The item id for items, the resource code for generic resources, empty for the main resources.
        std::string ItemData;
        int32_t ResourceAmount = 0;
        ResourceTypeEnum resourceType = ResourceTypeEnum::None;

        RewardWithId() = default;
        RewardWithId(std::string itemData, int32_t resourceAmount, ResourceTypeEnum type)
            : ItemData(std::move(itemData)), ResourceAmount(resourceAmount), resourceType(type) {}

        friend bool operator==(const RewardWithId&, const RewardWithId&) = default;

        // "ItemData", "ResourceAmount", "resourceType" (its number; a kind outside 0-6 fails the read).
        static const Platform::Json::ClassContract<RewardWithId>& JsonContract();
    };

    using Rewards = std::vector<RewardWithId>;
    using CodeAndAmount = std::pair<std::string, int32_t>;

    // The resource rewards of a list, read afresh on each pass; the list must outlive the view.
    class ResourceFilterView {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = RewardWithId;
            using difference_type = std::ptrdiff_t;
            using pointer = const RewardWithId*;
            using reference = const RewardWithId&;

            Iterator() = default;
            Iterator(const Rewards* rewards, std::size_t index);
            reference operator*() const { return (*rewards_)[index_]; }
            pointer operator->() const { return &(*rewards_)[index_]; }
            Iterator& operator++();
            Iterator operator++(int) {
                auto copy = *this;
                ++*this;
                return copy;
            }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

        private:
            void SkipNonResources();
            const Rewards* rewards_ = nullptr;
            std::size_t index_ = 0;
        };

        explicit ResourceFilterView(const Rewards& rewards) : rewards_(&rewards) {}
        [[nodiscard]] Iterator begin() const { return Iterator(rewards_, 0); }
        [[nodiscard]] Iterator end() const { return Iterator(rewards_, rewards_->size()); }

    private:
        const Rewards* rewards_;
    };

    // The main resources first ("experience", "EN", "SC", "HC" in list order), then the generic ones in
    // list order; items and empty rewards are left out. Read afresh on each pass.
    class FlattenedResourcesView {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = CodeAndAmount;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = CodeAndAmount;

            Iterator() = default;
            Iterator(const Rewards* rewards, int pass, std::size_t index);
            [[nodiscard]] CodeAndAmount operator*() const;
            Iterator& operator++();
            Iterator operator++(int) {
                auto copy = *this;
                ++*this;
                return copy;
            }
            friend bool operator==(const Iterator& a, const Iterator& b) {
                return a.pass_ == b.pass_ && a.index_ == b.index_;
            }

        private:
            void Settle();
            const Rewards* rewards_ = nullptr;
            int pass_ = 0;  // 0: main resources, 1: generic ones, 2: done
            std::size_t index_ = 0;
        };

        explicit FlattenedResourcesView(const Rewards& rewards) : rewards_(&rewards) {}
        [[nodiscard]] Iterator begin() const { return Iterator(rewards_, 0, 0); }
        [[nodiscard]] Iterator end() const { return Iterator(rewards_, 2, 0); }
        // The codes only, in the same order.
        [[nodiscard]] std::vector<std::string> Codes() const;
        [[nodiscard]] std::vector<CodeAndAmount> ToVector() const;

    private:
        const Rewards* rewards_;
    };

    [[nodiscard]] static bool IsItem(const RewardWithId& reward);
    [[nodiscard]] static bool IsResource(const RewardWithId& reward);
    [[nodiscard]] static ResourceFilterView FilterResources(const Rewards& rewards) {
        return ResourceFilterView(rewards);
    }
    // Throws std::invalid_argument "Given argument is not resource" for items and empty rewards.
    [[nodiscard]] static std::string GetResourceId(const RewardWithId& reward);
    // The legacy id of the four main kinds; −1 for the others.
    [[nodiscard]] static int ConvertTypeToInt(ResourceTypeEnum type);
    [[nodiscard]] static FlattenedResourcesView FlattenResourceIdsAndAmount(const Rewards& rewards) {
        return FlattenedResourcesView(rewards);
    }
    [[nodiscard]] static std::vector<std::string> FlattenResourceIds(const Rewards& rewards) {
        return FlattenedResourcesView(rewards).Codes();
    }
    // Mail attachments in order; a null attachment or an unknown kind throws std::logic_error.
    [[nodiscard]] static Rewards GetRewards(const std::vector<std::shared_ptr<const Reward>>& attachments);
    // Reward items one each, then coins and experience when positive, then every extra resource reward.
    [[nodiscard]] static Rewards GetRewardsFromTaskData(const Gameplay::Tasks::TaskData& task);
    // A plain unit's item, coins, gems and energy; a bundle unit's offer contents, looked up among the bundle
    // offers first, then the dynamic offers; empty when neither knows the bundle.
    [[nodiscard]] static Rewards GetRewards(const Shop::ShopData& unit,
                                            const Bundle::IBundleControllerReadOnly& bundles,
                                            const DynamicBundles::IDynamicBundleController& dynamicBundles);
    // The offer's rewards, then its coins and gems when positive.
    [[nodiscard]] static Rewards GetDynamicBundleRewards(
        const DynamicBundles::DynamicBundleDataConfig& bundle);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
