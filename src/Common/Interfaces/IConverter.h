#pragma once

namespace Tarnwick::Interfaces {

// Turns one value into another.
template <class TInput, class TOutput>
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual TOutput Execute(TInput input) = 0;

protected:
    IConverter() = default;
    IConverter(const IConverter&) = default;
    IConverter& operator=(const IConverter&) = default;
};

}  // namespace Tarnwick::Interfaces
