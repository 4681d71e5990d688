#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// Bytes from hexadecimal text, as the survey's redeem tokens are written. No state.
class HexDecoder final {
public:
    // A character that is not a hexadecimal digit.
    class FormatError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* OddLengthMessage = "Value cannot have odd number length.";

    // Pairs of digits, either letter case. Odd length: std::invalid_argument with OddLengthMessage; any
    // other character: FormatError.
    [[nodiscard]] std::vector<uint8_t> ToByteArray(std::string_view value) const;
    // The value 0 to 15 of one hexadecimal digit; `value` names the text in the error only.
    [[nodiscard]] uint8_t ToByte(char c, std::string_view value) const;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
