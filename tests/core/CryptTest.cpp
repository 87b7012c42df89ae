// The cipher: published DES and triple-DES blocks and agreement with OpenSSL;
// padding and the stored text form; hex and Base64; damaged cipher text;
// key checks and key generation; the scramblers and bit addresses.
#include "core/data/Crypt.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = Crypt::Bytes;

Bytes Hex(const std::string& hex) { return Crypt::HexStringToByteArray(hex); }
std::string Hex(const Bytes& bytes) { return Crypt::ByteArrayToHexString(bytes); }

// Three-key example of NIST SP 800-67.
const Bytes SpKey = Hex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");

// A single block through the chained mode with its zero initial value is the
// plain block cipher: the first 8 output bytes.
std::string FirstBlock(const Bytes& out) { return Hex(Bytes(out.begin(), out.begin() + 8)); }

std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const CryptError& e) {
        return e.what();
    }
    return "(no error)";
}

struct BlockVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

TEST(CryptTest, DesMatchesPublishedBlocks) {
    const BlockVector vectors[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // "Now is t"
    };
    for (const auto& v : vectors) {
        Bytes out;
        Crypt::DES(Hex(v.plain), out, Hex(v.key), true);
        ASSERT_EQ(out.size(), 16u) << v.key;  // the block and a whole padding block
        EXPECT_EQ(FirstBlock(out), v.cipher) << v.key;
        Bytes back;
        Crypt::DES(out, back, Hex(v.key), false);
        EXPECT_EQ(Hex(back), v.plain) << v.key;
    }
}

TEST(CryptTest, TripleDesMatchesPublishedThreeKeyExample) {
    // "The qufck brown fox jump", block by block (electronic code book).
    const BlockVector blocks[] = {
        {"", "5468652071756663", "A826FD8CE53B855F"},
        {"", "6B2062726F776E20", "CCE21C8112256FE6"},
        {"", "666F78206A756D70", "68D5C05DD9B6B900"},
    };
    for (const auto& b : blocks) {
        Bytes out;
        Crypt::TripleDES(Hex(b.plain), out, SpKey, true);
        EXPECT_EQ(FirstBlock(out), b.cipher) << b.plain;
    }
    // Chained: block 2 is the cipher of (plain 2 xor cipher 1).
    Bytes out;
    Crypt::TripleDES(Hex("54686520717566636B2062726F776E20666F78206A756D70"), out, SpKey, true);
    EXPECT_EQ(FirstBlock(out), "A826FD8CE53B855F");
    Bytes back;
    Crypt::TripleDES(out, back, SpKey, false);
    EXPECT_EQ(Hex(back), "54686520717566636B2062726F776E20666F78206A756D70");
}

// OpenSSL's DES-EDE3-CBC with a zero IV and its default PKCS#5 padding.
Bytes OpenSslTripleDes(const Bytes& in, const Bytes& key, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char iv[8] = {};
    EXPECT_EQ(EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0), 1);
    Bytes out(in.size() + 16);
    int n = 0, tail = 0;
    EXPECT_EQ(EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())), 1);
    EXPECT_EQ(EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail), 1);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

std::string OpenSslBase64(const Bytes& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

TEST(CryptTest, TripleDesAgreesWithOpenSslOnRandomInputs) {
    std::mt19937 rnd(20240101);
    for (int round = 0; round < 400; ++round) {
        const Bytes key = Crypt::CreateTripleDesKey(rnd);
        ASSERT_TRUE(Crypt::IsValidTripleDESKey(key));
        Bytes plain(rnd() % 100);
        for (auto& b : plain) b = static_cast<std::uint8_t>(rnd());

        Bytes ours;
        Crypt::TripleDES(plain, ours, key, true);
        ASSERT_EQ(ours, OpenSslTripleDes(plain, key, true)) << "length " << plain.size();
        Bytes back;
        Crypt::TripleDES(ours, back, key, false);
        ASSERT_EQ(back, plain);
        ASSERT_EQ(OpenSslTripleDes(ours, key, false), plain);

        // The text form is the Base64 of the same bytes, and reads back.
        const std::string base64 = Crypt::TripleDES(Crypt::ByteArrayToString(plain), key, true);
        ASSERT_EQ(base64, OpenSslBase64(ours));
        ASSERT_EQ(Crypt::TripleDES(base64, key, false), Crypt::ByteArrayToString(plain));
    }
}

TEST(CryptTest, Base64RoundTripsEveryLengthAndMatchesOpenSsl) {
    Bytes bytes;
    for (int n = 0; n < 40; ++n) {
        EXPECT_EQ(Crypt::ToBase64(bytes), OpenSslBase64(bytes));
        EXPECT_EQ(Crypt::FromBase64(Crypt::ToBase64(bytes)), bytes);
        bytes.push_back(static_cast<std::uint8_t>(n * 37 + 200));
    }
}

TEST(CryptTest, PaddingSizesTheStoredForm) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string plain(n, 'x');
        const std::string base64 = Crypt::TripleDES(plain, SpKey, true);
        const std::size_t cipherBytes = 8 * (n / 8 + 1);
        EXPECT_EQ(Crypt::FromBase64(base64).size(), cipherBytes) << n;
        EXPECT_EQ(base64.size(), 4 * ((cipherBytes + 2) / 3)) << n;
        EXPECT_EQ(Crypt::StringToHex(base64).size(), 2 * base64.size()) << n;
        EXPECT_EQ(Crypt::TripleDES(base64, SpKey, false), plain) << n;
    }
    // The empty text is one whole block of padding bytes of value 8.
    Bytes out;
    Crypt::TripleDES(Bytes{}, out, SpKey, true);
    Bytes eights;
    Crypt::TripleDES(Bytes(8, 8), eights, SpKey, true);
    EXPECT_EQ(out, Bytes(eights.begin(), eights.begin() + 8));
    EXPECT_EQ(Crypt::StringToHex(Crypt::TripleDES("", SpKey, true)).size(), 24u);
}

TEST(CryptTest, TextsAreTheLowBytesOfTheirCharacters) {
    // Latin-1 characters survive; above U+00FF only the low byte does; a
    // character outside the basic plane is two UTF-16 units.
    const struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"Jürgen Straße", "Jürgen Straße"},
        {"\xE2\x82\xAC", "\xC2\xAC"},                // U+20AC comes back as U+00AC
        {"\xF0\x9F\x98\x80", std::string("=\0", 2)},  // D83D DE00 -> 3D 00
        {"a\xFF" "b", "a\xC3\xBD" "b"},               // ill-formed: U+FFFD -> U+00FD
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crypt::TripleDES(Crypt::TripleDES(c.in, SpKey, true), SpKey, false), c.out) << c.in;
    }
}

TEST(CryptTest, HexConversions) {
    EXPECT_EQ(Crypt::StringToHex("Az+/="), "417a2b2f3d");
    EXPECT_EQ(Crypt::StringToHex("\xC3\xBF"), "ff");
    EXPECT_EQ(Crypt::StringToHex("\xE2\x82\xAC"), "20ac");  // at least two digits
    EXPECT_EQ(Crypt::StringToHex("\xC4\x80"), "100");
    EXPECT_EQ(Crypt::HexToString("417a"), "Az");
    EXPECT_EQ(Crypt::HexToString("417A"), "Az");
    EXPECT_EQ(Crypt::HexToString("417"), "A");  // a final odd digit is ignored
    EXPECT_EQ(Crypt::HexToString("4"), "");
    EXPECT_EQ(Crypt::HexToString(""), "");
    EXPECT_EQ(Crypt::HexToString("00ff"), std::string("\0\xC3\xBF", 3));
    EXPECT_THROW(Crypt::HexToString("4g"), CryptFormatError);
    EXPECT_THROW(Crypt::HexToString("+1"), CryptFormatError);

    EXPECT_EQ(Crypt::ByteArrayToHexString(Bytes{0x00, 0x0F, 0xAB, 0xFF}), "000FABFF");
    EXPECT_EQ(Crypt::ByteArrayToString(Bytes{0x41, 0xE9}), "A\xC3\xA9");
    // The lenient digit reader: 'b' counts 43, so "1b" is 16 + 43.
    EXPECT_EQ(Crypt::HexStringToByteArray("0A1b"), (Bytes{0x0A, 0x3B}));
    EXPECT_EQ(Crypt::HexStringToByteArray("ABC"), (Bytes{0x00}));
    EXPECT_EQ(Crypt::HexStringToByteArray("A"), Bytes{});
    EXPECT_EQ(Crypt::GetHexVal(u'0'), 0);
    EXPECT_EQ(Crypt::GetHexVal(u'F'), 15);
    EXPECT_EQ(Crypt::GetHexVal(u'a'), 42);
}

TEST(CryptTest, DamagedCipherTextRaisesItsError) {
    const std::string good = Crypt::TripleDES("a stored value of the player", SpKey, true);
    const Bytes goodBytes = Crypt::FromBase64(good);
    const auto base64Of = [](Bytes b) { return Crypt::ToBase64(b); };
    const Bytes otherKey = Hex("23456789ABCDEF010123456789ABCDEF456789ABCDEF0123");

    const struct {
        const char* what;
        std::string text;
        Bytes key;
        std::string message;
    } cases[] = {
        {"not Base64", "@@@@@@@@@@@@", SpKey, Crypt::InvalidBase64Message},
        {"Base64 length", good.substr(1), SpKey, Crypt::InvalidBase64Message},
        {"padding inside", "AA=AAAAAAAAA", SpKey, Crypt::InvalidBase64Message},
        {"non-ASCII", Crypt::HexToString("c3bf414141"), SpKey, Crypt::InvalidBase64Message},
        {"empty", "", SpKey, Crypt::TooShortMessage},
        {"4 bytes", "AAAAAA==", SpKey, Crypt::TooShortMessage},
        {"12 bytes", "AAAAAAAAAAAAAAAA", SpKey, Crypt::NotMultipleMessage},
        {"one byte cut", base64Of(Bytes(goodBytes.begin(), goodBytes.end() - 1)), SpKey,
         Crypt::NotMultipleMessage},
        {"last block cut", base64Of(Bytes(goodBytes.begin(), goodBytes.end() - 8)), SpKey,
         Crypt::InvalidPaddingMessage},
        {"wrong key", good, otherKey, Crypt::InvalidPaddingMessage},
        {"key of 23 bytes", good, Bytes(SpKey.begin(), SpKey.end() - 1), Crypt::InvalidTripleDESKeyMessage},
        {"no key", good, Bytes{}, Crypt::InvalidTripleDESKeyMessage},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message([&] { Crypt::TripleDES(c.text, c.key, false); }), c.message) << c.what;
    }
    // A one-character hex text is empty, which is too short to decipher.
    EXPECT_EQ(Message([&] { Crypt::TripleDES(Crypt::HexToString("a"), SpKey, false); }), Crypt::TooShortMessage);
}

TEST(CryptTest, PaddingIsCheckedByteForByte) {
    // Cipher texts whose plain block ends ... 02 03 (mixed) or 00 or 09.
    for (const char* tail : {"0000000000000203", "0000000000000000", "0909090909090909"}) {
        // Encrypt two blocks without padding by hand: the first block is the
        // cipher of the chosen block; drop the padding block.
        Bytes out;
        Crypt::TripleDES(Hex(tail), out, SpKey, true);
        out.resize(8);
        EXPECT_EQ(Message([&] { Bytes p; Crypt::TripleDES(out, p, SpKey, false); }), Crypt::InvalidPaddingMessage)
            << tail;
    }
}

TEST(CryptTest, OutputMayBeTheInputBuffer) {
    Bytes buffer = Hex("0123456789ABCDEF0011");
    const Bytes plain = buffer;
    Crypt::TripleDES(buffer, buffer, SpKey, true);
    EXPECT_EQ(buffer.size(), 16u);
    Crypt::TripleDES(buffer, buffer, SpKey, false);
    EXPECT_EQ(buffer, plain);
}

TEST(CryptTest, KeyChecks) {
    // The sixteen refused patterns, then near misses that pass.
    const char* refused[] = {"0000000000000000", "FFFFFFFF00000000", "0E0E0E0E1F1F1F1F", "F1F1F1F1E0E0E0E0",
                             "FE01FE01FE01FE01", "01FE01FE01FE01FE", "F10EF10EE01FE01F", "0EF10EF11FE01FE0",
                             "F101F101E001E001", "01F101F101E001E0", "FE0EFE0EFE1FFE1F", "0EFE0EFE1FFE1FFE",
                             "0E010E011F011F01", "010E010E011F011F", "FEF1FEF1FEE0FEE0", "F1FEF1FEE0FEE0FE"};
    for (const char* key : refused) {
        EXPECT_FALSE(Crypt::IsStrongDESKey(Hex(key))) << key;
        EXPECT_FALSE(Crypt::IsValidDESKey(Hex(key))) << key;
    }
    for (const char* key : {"1F1F1F1F0E0E0E0E", "0101010101010101", "FEFEFEFEFEFEFEFE", "133457799BBCDFF1"}) {
        EXPECT_TRUE(Crypt::IsStrongDESKey(Hex(key))) << key;
        EXPECT_TRUE(Crypt::IsValidDESKey(Hex(key))) << key;
    }
    EXPECT_FALSE(Crypt::IsValidDESKey(Hex("133457799BBCDFF0")));  // last byte of even parity
    EXPECT_FALSE(Crypt::IsValidDESKey(Hex("133457799BBCDF")));
    EXPECT_FALSE(Crypt::IsStrongDESKey(Hex("1334")));
    EXPECT_EQ(Message([] { Bytes o; Crypt::DES(Bytes{1}, o, Hex("133457799BBCDFF0"), true); }),
              Crypt::InvalidDESKeyMessage);

    const struct {
        const char* key;
        bool valid;
    } tripleKeys[] = {
        {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", true},
        {"0123456789ABCDEF23456789ABCDEF010123456789ABCDEF", false},  // first = third
        {"0123456789ABCDEF0123456789ABCDEF456789ABCDEF0123", false},  // first = second
        {"0123456789ABCDEF456789ABCDEF0123456789ABCDEF0123", false},  // second = third
        {"0123456789ABCDEF23456789ABCDEF00456789ABCDEF0123", false},  // even parity byte
        {"0123456789ABCDEF0E0E0E0E1F1F1F1F456789ABCDEF0123", false},  // refused part
        {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF", false},
    };
    for (const auto& k : tripleKeys) {
        EXPECT_EQ(Crypt::IsValidTripleDESKey(Hex(k.key)), k.valid) << k.key;
        if (!k.valid) {
            EXPECT_EQ(Message([&] { Crypt::TripleDES("x", Hex(k.key), true); }), Crypt::InvalidTripleDESKeyMessage);
        }
    }
}

TEST(CryptTest, KeyGenerationAdvancesUntilValid) {
    const struct {
        const char* in;
        const char* out;
    } des[] = {
        {"0000000000000000", "0101010101010101"},  // parity only
        {"0E0E0E0E1F1F1F1F", "100E0E0E1F1F1F1F"},  // +1 is refused again after parity, +2 is not
        {"FE01FE01FE01FE01", "0102FE01FE01FE01"},  // +2 carries into byte 1
        {"133457799BBCDFF1", "133457799BBCDFF1"},
    };
    for (const auto& c : des) EXPECT_EQ(Hex(Crypt::MakeGoodDesKey(Hex(c.in))), c.out) << c.in;
    // Part j advances by j * n: n = 0 and 1 leave equal parts, n = 2 does not.
    EXPECT_EQ(Hex(Crypt::MakeGoodTripleDesKey(Bytes(24, 0))), "020101010101010104010101010101010701010101010101");

    std::mt19937_64 rnd(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Crypt::IsValidDESKey(Crypt::CreateDesKey(rnd)));
        EXPECT_TRUE(Crypt::IsValidTripleDESKey(Crypt::CreateTripleDesKey(rnd)));
    }
}

TEST(CryptTest, Scramblers) {
    // Offsets run modulo 255: with k = 254 byte 1 is xored with 0, not 255.
    EXPECT_EQ(Crypt::Encrypt("aaa", char16_t{254}), "9F6160");
    EXPECT_EQ(Crypt::Encrypt("A", u'k'), "2A");
    for (const char* text : {"", "Grüße aus Köln", "0123456789012345678901234567890123456789"}) {
        EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt(text, u'Z'), u'Z'), text);
    }
    EXPECT_EQ(Crypt::EncryptL("AB", "\x01"), "QkM=");
    EXPECT_EQ(Crypt::EncryptL("\xEF\xBF\xBF", "\x02"), "AQ==");  // U+FFFF + 2 wraps to 1
    EXPECT_EQ(Crypt::EncryptL("", "k"), "");
    EXPECT_EQ(Message([] { Crypt::EncryptL("abc", ""); }), Crypt::EmptyKeyMessage);
}

TEST(CryptTest, BitAddresses) {
    // Position 0 is the top bit of byte 0; a 7-bit key-half row ends at bit 1.
    EXPECT_EQ(Crypt::_bitAddressToByteOffset(0, 8), 0);
    EXPECT_EQ(Crypt::_bitAddressToBitOffset(0, 8), 7);
    EXPECT_EQ(Crypt::_bitAddressToByteOffset(13, 8), 1);
    EXPECT_EQ(Crypt::_bitAddressToBitOffset(13, 8), 2);
    EXPECT_EQ(Crypt::_bitAddressToByteOffset(13, 7), 1);
    EXPECT_EQ(Crypt::_bitAddressToBitOffset(13, 7), 1);
    EXPECT_EQ(Crypt::_bitAddressToBitOffset(47, 6), 2);
}

}  // namespace
