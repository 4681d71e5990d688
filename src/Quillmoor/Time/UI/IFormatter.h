#pragma once

// Turns a value into its text, in a short and in a digital form.
template <class TInput, class TOutput>
class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual TOutput Format(const TInput& input) = 0;
    virtual TOutput FormatDigital(const TInput& input) = 0;
};
