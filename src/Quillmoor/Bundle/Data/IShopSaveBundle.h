/*
 * Read-only view of a saved bundle offer: callers get its state through const getters and change
 * nothing through this type. The setters belong to the implementing class.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Bundle::Data {

// What features read of one saved bundle offer. The times are UTC.
class IShopSaveBundle {
public:
    virtual ~IShopSaveBundle() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    // Presence alone proves little: an end time that was set to none reads back as the earliest
    // time.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> EndTime() const = 0;
    [[nodiscard]] virtual bool IsBought() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastBoughtTime() const = 0;
    [[nodiscard]] virtual bool HasBeenSeen() const = 0;

protected:
    // Protected, so code holding only the interface cannot copy or assign through it and slice the
    // real object.
    IShopSaveBundle() = default;
    IShopSaveBundle(const IShopSaveBundle&) = default;
    IShopSaveBundle& operator=(const IShopSaveBundle&) = default;
    IShopSaveBundle(IShopSaveBundle&&) = default;
    IShopSaveBundle& operator=(IShopSaveBundle&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle::Data
