#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Every failure of the cipher and its conversions. The message is one of the
// fixed texts below; keys never appear in a message.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not Base64, or a hex pair that is not a base-16 number.
class CryptFormatError : public CryptError {
public:
    using CryptError::CryptError;
};

// The Data Encryption Standard and its three-key Triple-DES (EDE) form on byte
// buffers, in cipher-block chaining with an all-zero initial value and
// PKCS #5 padding (1-8 bytes, each holding the padding length), plus the text,
// Base64 and hex conversions around them. All operations are class-wide and
// thread-safe: the tables are constants and every call keeps its own state.
//
// Texts are UTF-8. Where a format is defined on 16-bit character codes, a
// text is taken as its UTF-16 code units (see Utf8), and bytes come back as
// the characters U+0000-U+00FF.
class Crypt {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    static constexpr int KEY_BYTE_LENGTH = 8;
    static constexpr int BITS_PER_BYTE = 8;

    // Fixed messages of the errors raised.
    static constexpr const char* InvalidTripleDESKeyMessage = "Invalid TripleDES key.";
    static constexpr const char* InvalidDESKeyMessage = "Invalid DES key.";
    static constexpr const char* TooShortMessage = "DES cypher-text must be at least 8 bytes.";
    static constexpr const char* NotMultipleMessage = "DES cypher-text must be a factor of 8 bytes in length.";
    static constexpr const char* InvalidPaddingMessage = "Invalid padding on DES data.";
    static constexpr const char* InvalidBase64Message = "The input is not valid Base64 text.";
    static constexpr const char* InvalidHexMessage = "The input is not a pair of hexadecimal digits.";
    static constexpr const char* EmptyKeyMessage = "The key text must not be empty.";

    // --- Text form -------------------------------------------------------
    // e = true: the low bytes of p's characters, enciphered, as Base64.
    // e = false: p decoded from Base64, deciphered, padding removed, one
    // character (U+0000-U+00FF) per byte.
    static std::string TripleDES(std::string_view p, ByteView k, bool e);
    // Each character's code as lower-case hex, at least two digits.
    static std::string StringToHex(std::string_view asciiString);
    // Pairs of hex digits (either case) to characters; a final odd digit is
    // ignored, fewer than 2 characters give "". Throws CryptFormatError.
    static std::string HexToString(std::string_view hex);
    // One character per byte, its code the byte value.
    static std::string ByteArrayToString(ByteView ba);

    // Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
    // FromBase64 accepts exactly that form and throws CryptFormatError on
    // anything else.
    static std::string ToBase64(ByteView bytes);
    static Bytes FromBase64(std::string_view text);

    // --- Block form ------------------------------------------------------
    // bufferOut receives the result (it may be the buffer bufferIn views).
    // Encrypting appends 1-8 padding bytes; decrypting checks and removes
    // them. Throws CryptError with the fixed messages.
    static void TripleDES(ByteView bufferIn, Bytes& bufferOut, ByteView key, bool encrypt);
    static void DES(ByteView bufferIn, Bytes& bufferOut, ByteView key, bool encrypt);

    // 8 bytes, every byte of odd parity, not one of the refused keys.
    static bool IsValidDESKey(ByteView key);
    // False for the sixteen refused 8-byte patterns (and for fewer than 8 bytes).
    static bool IsStrongDESKey(ByteView key);
    // 24 bytes, three valid DES keys, no two of them equal.
    static bool IsValidTripleDESKey(ByteView key);

    // --- Scrambler and key generation ------------------------------------
    // byte i = code of p[i] xor ((code of k + i) mod 255), as upper-case hex.
    static std::string Encrypt(std::string_view p, char16_t k);
    static std::string Decrypt(std::string_view c, char16_t k);
    // character i = code of p[i] + code of k[i mod |k|] (mod 65536), low
    // bytes as Base64. Throws CryptError when k is empty.
    static std::string EncryptL(std::string_view p, std::string_view k);
    // Two upper-case digits per byte.
    static std::string ByteArrayToHexString(ByteView bytes);
    // length div 2 bytes; all zero when the length is odd or below 2.
    static Bytes HexStringToByteArray(std::string_view hexstr);
    // code - 48 for codes below 58, else code - 55: right for 0-9 and A-F only;
    // other characters are not rejected.
    static int GetHexVal(char16_t hex);

    template <std::uniform_random_bit_generator Random>
    static Bytes CreateDesKey(Random& rnd) {
        return MakeGoodDesKey(RandomBytes(rnd, 8));
    }
    template <std::uniform_random_bit_generator Random>
    static Bytes CreateTripleDesKey(Random& rnd) {
        return MakeGoodTripleDesKey(RandomBytes(rnd, 24));
    }
    // The first of KeyIn + n (n = 0, 1, ...) with odd parity that is valid;
    // for Triple-DES part j (1-3) is advanced by j * n.
    static Bytes MakeGoodDesKey(ByteView keyIn);
    static Bytes MakeGoodTripleDesKey(ByteView keyIn);

    // Byte and bit (7 = most significant) of position iTableAddress in rows
    // of iTableWidth bits: the addressing the permutation tables use.
    static constexpr int _bitAddressToByteOffset(int iTableAddress, int iTableWidth) {
        return iTableAddress / iTableWidth;
    }
    static constexpr int _bitAddressToBitOffset(int iTableAddress, int iTableWidth) {
        return 7 - iTableAddress % iTableWidth;
    }

    // --- Tables of FIPS 46-3 (1-based bit positions, bit 1 = MSB of byte 0) ---
    static constexpr std::array<char, 16> hexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    static constexpr std::array<std::uint8_t, 56> bytePC1 = {
        57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
        35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
        46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
    static constexpr std::array<std::uint8_t, 48> bytePC2 = {
        14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
        41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
    static constexpr std::array<std::uint8_t, 64> byteIP = {
        58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22,
        14, 6,  64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
        27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
    static constexpr std::array<std::uint8_t, 64> byteRFP = {
        40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
        62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
        51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};
    static constexpr std::array<std::uint8_t, 48> byteE = {
        32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
        16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
    static constexpr std::array<std::uint8_t, 32> byteP = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                                          26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                                          3,  9, 19, 13, 30, 6,  22, 11, 4,  25};
    static constexpr std::array<std::uint8_t, 16> byteShifts = {1, 1, 2, 2, 2, 2, 2, 2,
                                                               1, 2, 2, 2, 2, 2, 2, 1};
    // Row 4 * b + r is row r of S-box b + 1.
    static constexpr std::array<std::array<std::uint8_t, 16>, 32> byteSBox = {{
        {14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
        {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
        {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
        {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13},
        {15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
        {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
        {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
        {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9},
        {10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
        {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
        {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
        {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12},
        {7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
        {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
        {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
        {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14},
        {2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
        {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
        {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
        {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3},
        {12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
        {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
        {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
        {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13},
        {4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
        {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
        {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
        {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12},
        {13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
        {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
        {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
        {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11},
    }};

private:
    template <typename Random>
    static Bytes RandomBytes(Random& rnd, std::size_t count) {
        Bytes bytes(count);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(rnd());
        return bytes;
    }
    // Runs the chained cipher with 1 (DES) or 3 (Triple-DES) keys of 8 bytes.
    static void Run(ByteView bufferIn, Bytes& bufferOut, ByteView keys, int keyCount, bool encrypt);
    // Adds iInc to the 8 bytes taken as a little-endian integer (carry out of
    // byte 7 dropped).
    static void _incKey(std::span<std::uint8_t> key, std::uint64_t iInc);
    // Flips the lowest bit of every byte with an even number of one bits.
    static void _modifyKeyParity(std::span<std::uint8_t> key);
};
