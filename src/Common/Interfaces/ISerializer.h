#pragma once

#include "Common/Option/Option.h"

namespace Tarnwick::Interfaces {

// Turns data into its stored form and back. Deserialize gives a None when the stored form holds nothing
// (an empty text) and throws SerializationException when it cannot be read.
template <class TSerializedData, class TData>
class ISerializer {
public:
    virtual ~ISerializer() = default;
    [[nodiscard]] virtual TSerializedData Serialize(const TData& data) const = 0;
    [[nodiscard]] virtual Common::Option<TData> Deserialize(const TSerializedData& serialized) const = 0;
};

}  // namespace Tarnwick::Interfaces
