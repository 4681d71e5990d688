#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"

namespace Tarnwick::Quillmoor::Config {

// One-line bindings of configuration tables to optional config objects, so features fall back to their
// own defaults when a table is absent. Each binding is a single instance made when first injected from
// its container: nothing is read at install time, and the factory comes from the resolving container.
class ContainerBindingExtensions {
public:
    ContainerBindingExtensions() = delete;

    // What features inject.
    template <class TConfigInterface>
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const TConfigInterface>>;
    template <class TConfigInterface>
    using ConfigSequence = Tarnwick::Common::Option<std::vector<std::shared_ptr<const TConfigInterface>>>;

    // The table's first row as one record; none when the table is missing or its row cannot be read
    // (logged).
    template <class TConfigInterface, class TConfig>
    static void BindConfig(Platform::Di::Container& container, std::string tableKey) {
        static_assert(std::is_base_of_v<TConfigInterface, TConfig>, "the record must be a TConfigInterface");
        auto make = [tableKey = std::move(tableKey)](const Platform::Di::InjectContext& request) {
            Tarnwick::Common::Option<TConfig> record;
            try {
                record = Factory(request)->template TryCreateConfig<TConfig>(tableKey);
            } catch (const std::exception& error) {
                // A row that does not read switches its feature off rather than stopping the game.
                LogUnreadable(tableKey, error);
            }
            return record.Match(
                [](const TConfig& value) {
                    return ConfigOption<TConfigInterface>(
                        std::shared_ptr<const TConfigInterface>(std::make_shared<const TConfig>(value)));
                },
                [] { return ConfigOption<TConfigInterface>(); });
        };
        container.Bind<ConfigOption<TConfigInterface>>().FromMethod(std::move(make)).AsSingle();
    }

    // Every row of the table, in order; none when the table is missing, some empty sequence when it has
    // no rows.
    template <class TConfigInterface, class TConfig>
    static void BindEnumerableConfig(Platform::Di::Container& container, std::string tableKey) {
        static_assert(std::is_base_of_v<TConfigInterface, TConfig>, "the record must be a TConfigInterface");
        auto make = [tableKey = std::move(tableKey)](const Platform::Di::InjectContext& request) {
            auto rows = Factory(request)->template TryCreateConfigList<TConfig>(tableKey);
            return rows.Match(
                [](const std::vector<TConfig>& list) {
                    return ConfigSequence<TConfigInterface>(View<TConfigInterface, TConfig>(list));
                },
                [] { return ConfigSequence<TConfigInterface>(); });
        };
        container.Bind<ConfigSequence<TConfigInterface>>().FromMethod(std::move(make)).AsSingle();
    }

    // The table's rows handed once to `wrap`, whose result features inject; none when the table is missing
    // (and `wrap` is not called) or when `wrap` returns null.
    // `wrap`: std::vector<TConfig> -> std::shared_ptr<TWrapper>.
    template <class TConfigInterface, class TConfig, class TWrapperInterface, class TWrapper, class FWrap>
    static void BindEnumerableConfigWithWrapper(Platform::Di::Container& container, std::string tableKey,
                                                FWrap wrap) {
        static_assert(std::is_base_of_v<TConfigInterface, TConfig>, "the record must be a TConfigInterface");
        static_assert(std::is_base_of_v<TWrapperInterface, TWrapper>,
                      "the wrapper must be a TWrapperInterface");
        auto make = [tableKey = std::move(tableKey),
                     wrap = std::move(wrap)](const Platform::Di::InjectContext& request) mutable {
            auto rows = Factory(request)->template TryCreateConfigList<TConfig>(tableKey);
            if (!rows.HasValue()) {
                return ConfigOption<TWrapperInterface>();
            }
            std::vector<TConfig> list;
            rows.MatchSome([&list](const std::vector<TConfig>& value) { list = value; });
            std::shared_ptr<TWrapper> wrapped = wrap(std::move(list));
            return ConfigOption<TWrapperInterface>(
                std::shared_ptr<const TWrapperInterface>(std::move(wrapped)));
        };
        container.Bind<ConfigOption<TWrapperInterface>>().FromMethod(std::move(make)).AsSingle();
    }

    // The lazily resolved object, or none when it cannot be resolved (any failure, not logged).
    template <class T>
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<T>> GetValueOption(
        const Platform::Di::Lazy<T>& lazy) noexcept {
        try {
            return lazy.Value();
        } catch (...) {
            return {};
        }
    }

private:
    static void LogUnreadable(const std::string& tableKey, const std::exception& error);

    static std::shared_ptr<OnlinePlay::ConfigFactory> Factory(const Platform::Di::InjectContext& request) {
        return request.container->Resolve<OnlinePlay::ConfigFactory>();
    }

    template <class TConfigInterface, class TConfig>
    static std::vector<std::shared_ptr<const TConfigInterface>> View(const std::vector<TConfig>& list) {
        std::vector<std::shared_ptr<const TConfigInterface>> rows;
        rows.reserve(list.size());
        for (const TConfig& row : list) {
            rows.push_back(std::make_shared<const TConfig>(row));
        }
        return rows;
    }
};

}  // namespace Tarnwick::Quillmoor::Config
