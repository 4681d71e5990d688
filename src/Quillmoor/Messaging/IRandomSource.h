#pragma once

namespace Tarnwick::Quillmoor::Messaging {

// Where the handlers' random message picks come from.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    [[nodiscard]] virtual int Next(int maxExclusive) = 0;

protected:
    IRandomSource() = default;
    IRandomSource(const IRandomSource&) = default;
    IRandomSource& operator=(const IRandomSource&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
