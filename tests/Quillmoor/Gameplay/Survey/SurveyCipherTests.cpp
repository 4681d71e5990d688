/*
 * Pins down the steps that turn a player id into survey text: encryption with block padding, the
 * decimal rendering of the cipher bytes, and the hex decoding of incoming tokens. The cases fix
 * exact sizes, outputs and exception types, so a change to any step that would alter existing ids
 * or tokens shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Quillmoor/Gameplay/Survey/Encrypter.h"
#include "Quillmoor/Gameplay/Survey/HexDecoder.h"
#include "Quillmoor/Gameplay/Survey/PlayerIdText.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// 32 characters, one byte each, make a 256-bit key.
const std::vector<uint8_t> kKey = Bytes("0123456789abcdef0123456789abcdef");

// The cast matters because isdigit is undefined for negative char values. An empty text passes, so
// callers check the length separately.
bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(SurveyCipher, AnEmptyIdIsOneBlockOfPaddingAndItsTextSixteenToFortyEightDigits) {
    const auto cipher = Encrypter().Encrypt({}, kKey);
    ASSERT_EQ(cipher.size(), 16u);
    const std::string text = PlayerIdText::FromCipher(cipher);
    // Each of the 16 bytes becomes one to three digits, which gives 16 to 48 in all.
    EXPECT_GE(text.size(), 16u);
    EXPECT_LE(text.size(), 48u);
    EXPECT_TRUE(AllDigits(text)) << text;
}

TEST(SurveyCipher, TheSameIdAndKeyAlwaysGiveTheSameTextAndAnotherKeyAnother) {
    const Encrypter encrypter;
    const auto once = PlayerIdText::FromCipher(encrypter.Encrypt(Bytes("player-1"), kKey));
    const auto twice = PlayerIdText::FromCipher(encrypter.Encrypt(Bytes("player-1"), kKey));
    EXPECT_EQ(once, twice);
    const auto other =
        PlayerIdText::FromCipher(encrypter.Encrypt(Bytes("player-1"), Bytes(std::string(32, 'z'))));
    EXPECT_NE(once, other);
}

TEST(SurveyCipher, SixteenBytesOfIdTakeTwoBlocksAndDecipherBack) {
    const Encrypter encrypter;
    const auto id = Bytes("0123456789ABCDEF");
    const auto cipher = encrypter.Encrypt(id, kKey);
    // The id already fills a block, so the padding takes a whole second one: 16 + 16 = 32. Without
    // it, deciphering could not tell padding from data.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(encrypter.Decrypt(cipher, kKey), id);
}

TEST(SurveyCipher, AFipsVectorEnciphersAsTheStandardSays) {
    // FIPS 197, appendix C.3: the first block of our output is the standard's cipher of the block.
    std::vector<uint8_t> key(32);
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<uint8_t>(i);
    }
    const std::vector<uint8_t> plain{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                     0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const std::vector<uint8_t> expected{0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf,
                                        0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    const auto cipher = Encrypter().Encrypt(plain, key);
    ASSERT_EQ(cipher.size(), 32u);
    // Only the first 16 bytes are compared, because the second block is the cipher of the padding,
    // which the standard's example does not have.
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16), expected);
}

TEST(SurveyCipher, AWrongKeyOrATruncatedCipherFailsToDecipher) {
    const Encrypter encrypter;
    const auto cipher = encrypter.Encrypt(Bytes("player-1"), kKey);
    // A wrong key almost always leaves bad padding; this one does.
    EXPECT_THROW((void)encrypter.Decrypt(cipher, Bytes(std::string(32, 'z'))), std::runtime_error);
    // Five bytes are not a whole number of blocks. Bad cipher data gives a runtime_error, while a
    // key of the wrong length, as in the next check, gives an invalid_argument.
    EXPECT_THROW((void)encrypter.Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 5), kKey),
                 std::runtime_error);
    EXPECT_THROW((void)encrypter.Encrypt(Bytes("x"), Bytes("short")), std::invalid_argument);
}

TEST(SurveyPlayerIdText, EachByteIsItsDecimalNumberJoinedWithoutSeparator) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::string text;
    };
    // The first two rows share the text "745", so the text cannot be turned back into bytes. Zeros
    // are kept as digits, and no bytes give an empty text.
    const std::vector<Case> cases{
        {{7, 45}, "745"}, {{74, 5}, "745"}, {{0, 0}, "00"}, {{255, 10, 100}, "25510100"}, {{}, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerIdText::FromCipher(c.bytes), c.text);
    }
}

TEST(SurveyHexDecoder, PairsOfDigitsInEitherCaseAreBytes) {
    const HexDecoder hex;
    EXPECT_EQ(hex.ToByteArray("0a"), std::vector<uint8_t>{10});
    EXPECT_EQ(hex.ToByteArray("0A"), std::vector<uint8_t>{10});
    EXPECT_EQ(hex.ToByteArray("ff00Fe"), (std::vector<uint8_t>{255, 0, 254}));
    EXPECT_TRUE(hex.ToByteArray("").empty());
}

TEST(SurveyHexDecoder, AnOddLengthOrANonHexCharacterFails) {
    const HexDecoder hex;
    // A try block is used instead of EXPECT_THROW because the message is checked too.
    try {
        (void)hex.ToByteArray("abc");
        ADD_FAILURE() << "an odd length was read";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot have odd number length.");
    }
    // All of these have an even length, so they get past the length check and fail on a character.
    // A blank, a sign or an "0x" prefix, which common number parsers accept, must not be read as
    // hex.
    for (const char* bad : {"0G", "g0", " 1", "0x", "-1"}) {
        EXPECT_THROW((void)hex.ToByteArray(bad), HexDecoder::FormatError) << bad;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
