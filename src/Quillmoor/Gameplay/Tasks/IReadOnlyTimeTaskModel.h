/*
 * Abstract read side of one shipment: which task it serves, its track, its rewards and its
 * delivery window. Values come back by const reference or as plain copies, so readers cannot alter
 * the shipment through it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
// A forward declaration is enough for returning references; code that uses the times needs the
// full type.
class DateTime;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// What features read of one shipment in progress. The times are UTC.
class IReadOnlyTimeTaskModel {
public:
    virtual ~IReadOnlyTimeTaskModel() = default;

    [[nodiscard]] virtual const std::string& TaskId() const = 0;
    [[nodiscard]] virtual int32_t Track() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& Rewards() const = 0;
    [[nodiscard]] virtual bool StartedDelivery() const = 0;
    [[nodiscard]] virtual const Platform::DateTime& StartDeliveryTime() const = 0;
    [[nodiscard]] virtual const Platform::DateTime& EndDeliveryTime() const = 0;

protected:
    // Protected, so only derived classes can copy or move through this base.
    IReadOnlyTimeTaskModel() = default;
    IReadOnlyTimeTaskModel(const IReadOnlyTimeTaskModel&) = default;
    IReadOnlyTimeTaskModel& operator=(const IReadOnlyTimeTaskModel&) = default;
    IReadOnlyTimeTaskModel(IReadOnlyTimeTaskModel&&) = default;
    IReadOnlyTimeTaskModel& operator=(IReadOnlyTimeTaskModel&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
