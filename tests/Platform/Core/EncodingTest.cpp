/*
 * Checks hashing, Base64 and gzip helpers against known vectors and by round trips. Binary data
 * travels in std::string, so test bytes that include a zero are built with an explicit length. The
 * decoders answer bad input with a result that tests false, while an empty text that was decoded
 * properly still counts as success. GzipInflater does the same work as GzipDecompress in steps,
 * appending to the caller's string and reporting a Result for each piece.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Gzip.h"
#include "Platform/Core/Hash.h"

namespace Platform {
namespace {

TEST(Hash, DigestsMatchKnownVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(R"({"a":1})"), "bb6cb5c68df4652941caf652a366f2d8");
    // Without the length of 4 the leading zero byte would end the text at once. The expected text
    // also shows that 0x0f keeps its leading 0.
    EXPECT_EQ(ToHex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// RFC 4231 cases 1, 2 and 6 (a key longer than the block is hashed first).
TEST(Hash, HmacSha256MatchesTheRfcCases) {
    const struct {
        std::string key;
        std::string data;
        const char* mac;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(HmacSha256(c.key, c.data)), c.mac) << c.data;
    }
    EXPECT_EQ(HmacSha256("k", "d").size(), 32u);
}

TEST(Hash, ConstantTimeEqualsComparesWholeTexts) {
    EXPECT_TRUE(ConstantTimeEquals("", ""));
    EXPECT_TRUE(ConstantTimeEquals("secret", "secret"));
    EXPECT_FALSE(ConstantTimeEquals("secret", "secreT"));
    EXPECT_FALSE(ConstantTimeEquals("secret", "secret!"));
    EXPECT_FALSE(ConstantTimeEquals("", "x"));
    // The difference comes after a zero byte, so a comparison that stopped there, as strcmp does,
    // would call these equal.
    EXPECT_FALSE(ConstantTimeEquals(std::string("\x00\xff", 2), std::string("\x00\xfe", 2)));
}

TEST(Base64, RoundTripsEveryTailLengthAndAcceptsOnlyTheCanonicalSpelling) {
    const std::string bytes("\x00\xff\x10\x80\x7f\x01", 6);
    // Lengths 0 to 6 reach each remainder modulo 3 at least twice, and with it each shape the last
    // Base64 group can have.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        const std::string data = bytes.substr(0, length);
        EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(data)), data) << length;
        EXPECT_EQ(Base64Decode(Base64Encode(data)), data) << length;
    }
    // RFC 4648's examples.
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    // These bytes need symbols 62 and 63, the two on which the alphabets differ: - and _ here, +
    // and / below. The URL form also leaves out the = padding.
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
    EXPECT_FALSE(Base64UrlDecode("a*b"));
    // "YR" spells "a" with stray low bits; only "YQ" is its canonical form.
    EXPECT_EQ(Base64UrlDecode("YQ"), "a");
    EXPECT_FALSE(Base64UrlDecode("YR"));
    // The standard form must carry its padding, so "YWI" without its = is refused. In "Y===" a
    // single symbol gives six bits, too few for a byte.
    EXPECT_FALSE(Base64Decode("YWI"));
    EXPECT_FALSE(Base64Decode("Y==="));
}

TEST(Gzip, RoundTripsAndRefusesWhatIsNotGzip) {
    const std::string text = std::string(10000, 'a') + "tail";
    const std::string packed = GzipCompress(text);
    EXPECT_LT(packed.size(), text.size() / 10);
    EXPECT_EQ(GzipDecompress(packed), text);
    EXPECT_EQ(GzipDecompress(GzipCompress("")), "");
    EXPECT_FALSE(GzipDecompress("plain text"));
    EXPECT_FALSE(GzipDecompress(packed.substr(0, packed.size() / 2)));
    // The second argument caps the output: 10,004 bytes do not fit into 100, so the call fails
    // rather than return a shortened text.
    EXPECT_FALSE(GzipDecompress(packed, 100));
    EXPECT_FALSE(GzipDecompress(packed + "trailing garbage"));
    // Two members in a row are one stream.
    EXPECT_EQ(GzipDecompress(GzipCompress("first ") + GzipCompress("second")), "first second");
}

TEST(GzipInflater, InflatesPieceByPieceAndStopsAtItsLimit) {
    const std::string text = std::string(200000, 'x') + "end";
    const std::string packed = GzipCompress(text);
    {
        GzipInflater inflater(text.size());
        std::string out;
        // Seven-byte pieces split both the 10-byte gzip header and the 8-byte trailer, so the
        // inflater has to keep its state between calls.
        for (size_t at = 0; at < packed.size(); at += 7) {
            ASSERT_EQ(inflater.Feed(std::string_view(packed).substr(at, 7), out), GzipInflater::Result::Ok);
        }
        EXPECT_TRUE(inflater.Finished());
        EXPECT_EQ(out, text);
    }
    {
        // One byte short of the whole: refused, and it never holds more than the limit.
        GzipInflater inflater(text.size() - 1);
        std::string out;
        EXPECT_EQ(inflater.Feed(packed, out), GzipInflater::Result::TooLarge);
        EXPECT_LE(out.size(), text.size() - 1);
        EXPECT_EQ(inflater.Feed("more", out), GzipInflater::Result::TooLarge);
        EXPECT_FALSE(inflater.Finished());
    }
    {
        GzipInflater inflater(text.size());
        std::string out;
        // Holds back the last three bytes of the trailer: the data is complete but its length
        // field is not, which is unfinished rather than wrong.
        EXPECT_EQ(inflater.Feed(std::string_view(packed).substr(0, packed.size() - 3), out),
                  GzipInflater::Result::Ok);
        EXPECT_FALSE(inflater.Finished());
        // The first three bytes fill up the length field with a value that does not match the
        // 200,003 bytes produced.
        EXPECT_EQ(inflater.Feed("\xff\xff\xff\xff\xff\xff\xff\xff", out), GzipInflater::Result::Invalid);
    }
}

}  // namespace
}  // namespace Platform
