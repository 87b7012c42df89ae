// The cipher: bit permutations (reference form, byte lookups, PC-1/PC-2,
// IP and its inverse), the combined S-box and P tables, the key schedule and
// one block; the chained cipher (Run, TripleDES, DES); keys (strength,
// parity, MakeGood*); the text form (TripleDES on text, hex, Base64); and the
// scrambler's hex helpers.
#include "core/data/Crypt.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/data/Utf8.h"

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// ---- Bit permutations -------------------------------------------------------
//
// Permutation tables map output bit j (1-based) to input bit table[j - 1],
// bit 1 being the most significant of the value on both sides.

// The plain bit-by-bit form, the reference for the fast forms below.
template <std::size_t N>
constexpr u64 PermuteBits(const std::array<std::uint8_t, N>& table, u64 value, int inBits) {
    u64 out = 0;
    for (std::size_t j = 0; j < N; ++j) {
        if ((value >> (inBits - table[j])) & 1) out |= u64{1} << (N - 1 - j);
    }
    return out;
}

// Byte-wise lookup: lookup[k][v] holds the output bits that input byte k
// contributes when it has the value v; OutPosition(j) is the bit (0 = least
// significant) that receives output bit j + 1.
template <std::size_t InBytes>
using PermutationLookup = std::array<std::array<u64, 256>, InBytes>;

template <std::size_t InBytes, std::size_t N, typename OutPosition>
constexpr PermutationLookup<InBytes> BuildLookup(const std::array<std::uint8_t, N>& table, OutPosition position) {
    PermutationLookup<InBytes> lookup{};
    for (std::size_t j = 0; j < N; ++j) {
        const int source = table[j] - 1;
        const u64 mask = u64{1} << position(j);
        for (int v = 0; v < 256; ++v) {
            if ((v >> (7 - source % 8)) & 1) lookup[source / 8][v] |= mask;
        }
    }
    return lookup;
}

template <std::size_t InBytes, std::size_t... K>
inline u64 LookupBytes(const PermutationLookup<InBytes>& lookup, u64 value, std::index_sequence<K...>) {
    return (lookup[K][(value >> (8 * (InBytes - 1 - K))) & 0xFF] | ...);
}

template <std::size_t InBytes>
inline u64 Lookup(const PermutationLookup<InBytes>& lookup, u64 value) {
    return LookupBytes(lookup, value, std::make_index_sequence<InBytes>());
}

// PC-1: 64 key bits to the 56 bits C0 D0.
constexpr auto PC1Lookup = BuildLookup<8>(Crypt::bytePC1, [](std::size_t j) { return 55 - static_cast<int>(j); });
// PC-2: the 56 bits Cn Dn to a round key as eight 6-bit groups, group g in
// the low six bits of byte g (byte 0 the most significant), ready to be
// xored with the expanded half.
constexpr auto PC2Lookup = BuildLookup<7>(Crypt::bytePC2, [](std::size_t j) {
    return 8 * (7 - static_cast<int>(j) / 6) + 5 - static_cast<int>(j) % 6;
});

// IP and its inverse are fixed bit shuffles that five exchanges of bit
// groups between the halves perform (each exchange is its own inverse, so
// the inverse runs them backwards).
struct Exchange {
    bool leftShifted;  // the shifted word: left (true) or right half
    int shift;
    u32 mask;
};
constexpr Exchange IPExchanges[] = {
    {true, 4, 0x0F0F0F0F}, {true, 16, 0x0000FFFF}, {false, 2, 0x33333333},
    {false, 8, 0x00FF00FF}, {true, 1, 0x55555555},
};

constexpr void Swap(u32& l, u32& r, const Exchange& e) {
    u32& a = e.leftShifted ? l : r;
    u32& b = e.leftShifted ? r : l;
    const u32 t = ((a >> e.shift) ^ b) & e.mask;
    b ^= t;
    a ^= t << e.shift;
}

constexpr u64 InitialPermutation(u64 block) {
    u32 l = static_cast<u32>(block >> 32), r = static_cast<u32>(block);
    for (const auto& e : IPExchanges) Swap(l, r, e);
    return (u64{l} << 32) | r;
}

constexpr u64 FinalPermutation(u64 block) {
    u32 l = static_cast<u32>(block >> 32), r = static_cast<u32>(block);
    for (int i = 4; i >= 0; --i) Swap(l, r, IPExchanges[i]);
    return (u64{l} << 32) | r;
}

// Both are linear in the bits, so agreeing on every single-bit block proves
// them equal to the printed tables.
constexpr bool ExchangesMatchTables() {
    for (int i = 0; i < 64; ++i) {
        const u64 bit = u64{1} << i;
        if (InitialPermutation(bit) != PermuteBits(Crypt::byteIP, bit, 64)) return false;
        if (FinalPermutation(bit) != PermuteBits(Crypt::byteRFP, bit, 64)) return false;
    }
    return true;
}
static_assert(ExchangesMatchTables());

// ---- Combined S-box and P permutation -----------------------------------
//
// SP[g][v] is P applied to the output of S-box g + 1 for the 6-bit input v,
// placed at bits 4g + 1 ... 4g + 4: the round function is the xor of eight
// lookups. Row = outer bits of v, column = the middle four.
constexpr std::array<std::array<u32, 64>, 8> BuildSP() {
    std::array<std::array<u32, 64>, 8> sp{};
    for (int g = 0; g < 8; ++g) {
        for (int v = 0; v < 64; ++v) {
            const int row = ((v >> 4) & 2) | (v & 1);
            const int column = (v >> 1) & 15;
            const u32 sOut = u32{Crypt::byteSBox[4 * g + row][column]} << (28 - 4 * g);
            u32 p = 0;
            for (int j = 0; j < 32; ++j) {
                if ((sOut >> (32 - Crypt::byteP[j])) & 1) p |= u32{1} << (31 - j);
            }
            sp[g][v] = p;
        }
    }
    return sp;
}
constexpr auto SP = BuildSP();

// The expansion E groups the 32 bits of R into eight overlapping 6-bit
// groups; group g is bits 4g ... 4g + 5, wrapping from 32 to 1. Checked here
// against the printed table so that Round() can take them by rotation.
constexpr bool ExpansionIsRotation() {
    for (int g = 0; g < 8; ++g) {
        for (int i = 0; i < 6; ++i) {
            const int expected = (4 * g + i + 31) % 32 + 1;
            if (Crypt::byteE[6 * g + i] != expected) return false;
        }
    }
    return true;
}
static_assert(ExpansionIsRotation());

constexpr bool SBoxRowsArePermutations() {
    for (const auto& row : Crypt::byteSBox) {
        unsigned seen = 0;
        for (const auto v : row) seen |= 1u << v;
        if (seen != 0xFFFF) return false;
    }
    return true;
}
static_assert(SBoxRowsArePermutations());

// The 16 round keys of one DES key, each as eight 6-bit groups, one per byte.
struct KeySchedule {
    std::array<u64, 16> round{};
};

u64 LoadBig(const std::uint8_t* p) {
    u64 v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}

void StoreBig(u64 v, std::uint8_t* p) {
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<std::uint8_t>(v);
        v >>= 8;
    }
}

u32 Rotate28(u32 half, int shift) {
    return ((half << shift) | (half >> (28 - shift))) & 0x0FFFFFFF;
}

void ExpandKey(const std::uint8_t* key, KeySchedule& schedule) {
    const u64 cd = Lookup(PC1Lookup, LoadBig(key));
    u32 c = static_cast<u32>(cd >> 28);
    u32 d = static_cast<u32>(cd & 0x0FFFFFFF);
    for (int n = 0; n < 16; ++n) {
        c = Rotate28(c, Crypt::byteShifts[n]);
        d = Rotate28(d, Crypt::byteShifts[n]);
        schedule.round[n] = Lookup(PC2Lookup, (u64{c} << 28) | d);
    }
}

// f(R, K): the eight S-box lookups, or-ed (after P their bits are disjoint);
// group g of E(R) is R rotated so that bit 4g comes first.
template <std::size_t... G>
inline u32 RoundGroups(u32 r, u64 k, std::index_sequence<G...>) {
    return (SP[G][(std::rotl(r, (4 * G + 31) % 32) >> 26) ^ ((k >> (56 - 8 * G)) & 63)] | ...);
}

inline u32 Round(u32 r, u64 k) { return RoundGroups(r, k, std::make_index_sequence<8>()); }

u64 ProcessBlock(u64 block, const KeySchedule& schedule, bool forward) {
    const u64 ip = InitialPermutation(block);
    u32 l = static_cast<u32>(ip >> 32);
    u32 r = static_cast<u32>(ip);
    for (int j = 0; j < 16; ++j) {
        const u32 next = l ^ Round(r, schedule.round[forward ? j : 15 - j]);
        l = r;
        r = next;
    }
    return FinalPermutation((u64{r} << 32) | l);
}

// Zeroes memory in a way the optimiser keeps.
void Scrub(void* p, std::size_t n) {
    auto* bytes = static_cast<volatile std::uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = 0;
}

int Parity(std::uint8_t b) { return std::popcount(b) & 1; }

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

constexpr char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> BuildBase64Values() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr auto Base64Values = BuildBase64Values();

// The refused keys as little-endian 64-bit values of their bytes.
constexpr std::array<std::array<std::uint8_t, 8>, 16> RefusedKeys = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0x0E, 0x0E, 0x0E, 0x0E, 0x1F, 0x1F, 0x1F, 0x1F},
    {0xF1, 0xF1, 0xF1, 0xF1, 0xE0, 0xE0, 0xE0, 0xE0},
    {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
    {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},
    {0xF1, 0x0E, 0xF1, 0x0E, 0xE0, 0x1F, 0xE0, 0x1F},
    {0x0E, 0xF1, 0x0E, 0xF1, 0x1F, 0xE0, 0x1F, 0xE0},
    {0xF1, 0x01, 0xF1, 0x01, 0xE0, 0x01, 0xE0, 0x01},
    {0x01, 0xF1, 0x01, 0xF1, 0x01, 0xE0, 0x01, 0xE0},
    {0xFE, 0x0E, 0xFE, 0x0E, 0xFE, 0x1F, 0xFE, 0x1F},
    {0x0E, 0xFE, 0x0E, 0xFE, 0x1F, 0xFE, 0x1F, 0xFE},
    {0x0E, 0x01, 0x0E, 0x01, 0x1F, 0x01, 0x1F, 0x01},
    {0x01, 0x0E, 0x01, 0x0E, 0x01, 0x1F, 0x01, 0x1F},
    {0xFE, 0xF1, 0xFE, 0xF1, 0xFE, 0xE0, 0xFE, 0xE0},
    {0xF1, 0xFE, 0xF1, 0xFE, 0xE0, 0xFE, 0xE0, 0xFE},
}};

}  // namespace

// ---- Chained cipher -------------------------------------------------------

void Crypt::Run(ByteView bufferIn, Bytes& bufferOut, ByteView keys, int keyCount, bool encrypt) {
    const std::size_t inLength = bufferIn.size();
    if (!encrypt) {
        if (inLength < 8) throw CryptError(TooShortMessage);
        if (inLength % 8 != 0) throw CryptError(NotMultipleMessage);
    }
    const std::size_t outLength = encrypt ? (inLength / 8 + 1) * 8 : inLength;

    std::array<KeySchedule, 3> schedules;
    for (int i = 0; i < keyCount; ++i) ExpandKey(keys.data() + 8 * i, schedules[i]);

    // Built aside so that bufferIn may view bufferOut.
    Bytes out(outLength);
    u64 chain = 0;  // previous cipher block; zero initial value
    for (std::size_t offset = 0; offset < outLength; offset += 8) {
        u64 block;
        if (encrypt) {
            std::array<std::uint8_t, 8> in;
            const std::size_t remaining = inLength - std::min(inLength, offset);
            if (remaining >= 8) {
                std::copy_n(bufferIn.data() + offset, 8, in.begin());
            } else {
                std::copy_n(bufferIn.data() + offset, remaining, in.begin());
                std::fill(in.begin() + static_cast<std::ptrdiff_t>(remaining), in.end(),
                          static_cast<std::uint8_t>(8 - remaining));
            }
            block = LoadBig(in.data()) ^ chain;
        } else {
            block = LoadBig(bufferIn.data() + offset);
        }
        // Stage i runs forward when encrypt xor (i == 1): E1 D2 E3 to
        // encrypt, D3 E2 D1 to decrypt.
        u64 result = block;
        for (int i = 0; i < keyCount; ++i) {
            const bool forward = encrypt != (i == 1);
            result = ProcessBlock(result, schedules[forward ? i : keyCount - 1 - i], forward);
        }
        if (encrypt) {
            chain = result;
        } else {
            result ^= chain;
            chain = block;
        }
        StoreBig(result, out.data() + offset);
    }
    Scrub(schedules.data(), sizeof(schedules));

    if (!encrypt) {
        const std::uint8_t v = out.back();
        const bool valid = v >= 1 && v <= 8 &&
                           std::all_of(out.end() - v, out.end(), [v](std::uint8_t b) { return b == v; });
        if (!valid) {
            Scrub(out.data(), out.size());
            bufferOut.clear();
            throw CryptError(InvalidPaddingMessage);
        }
        out.erase(out.end() - v, out.end());
    }
    if (!bufferOut.empty()) Scrub(bufferOut.data(), bufferOut.size());
    bufferOut = std::move(out);
}

void Crypt::TripleDES(ByteView bufferIn, Bytes& bufferOut, ByteView key, bool encrypt) {
    if (!IsValidTripleDESKey(key)) throw CryptError(InvalidTripleDESKeyMessage);
    Run(bufferIn, bufferOut, key, 3, encrypt);
}

void Crypt::DES(ByteView bufferIn, Bytes& bufferOut, ByteView key, bool encrypt) {
    if (!IsValidDESKey(key)) throw CryptError(InvalidDESKeyMessage);
    Run(bufferIn, bufferOut, key, 1, encrypt);
}

// ---- Keys -----------------------------------------------------------------

bool Crypt::IsStrongDESKey(ByteView key) {
    if (key.size() < 8) return false;
    const u64 value = LoadBig(key.data());
    return std::none_of(RefusedKeys.begin(), RefusedKeys.end(),
                        [value](const auto& refused) { return LoadBig(refused.data()) == value; });
}

bool Crypt::IsValidDESKey(ByteView key) {
    if (key.size() != 8 || !IsStrongDESKey(key)) return false;
    return std::all_of(key.begin(), key.end(), [](std::uint8_t b) { return Parity(b) == 1; });
}

bool Crypt::IsValidTripleDESKey(ByteView key) {
    if (key.size() != 24) return false;
    const auto part = [&](int i) { return key.subspan(8 * static_cast<std::size_t>(i), 8); };
    for (int i = 0; i < 3; ++i) {
        if (!IsValidDESKey(part(i))) return false;
    }
    const auto same = [&](int a, int b) { return std::equal(part(a).begin(), part(a).end(), part(b).begin()); };
    return !same(0, 1) && !same(0, 2) && !same(1, 2);
}

void Crypt::_incKey(std::span<std::uint8_t> key, std::uint64_t iInc) {
    std::uint64_t carry = iInc;
    for (std::size_t i = 0; i < 8 && carry != 0; ++i) {
        const std::uint64_t sum = key[i] + carry;
        key[i] = static_cast<std::uint8_t>(sum & 0xFF);
        carry = sum >> 8;
    }
}

void Crypt::_modifyKeyParity(std::span<std::uint8_t> key) {
    for (std::size_t i = 0; i < 8; ++i) {
        if (Parity(key[i]) == 0) key[i] ^= 1;
    }
}

Crypt::Bytes Crypt::MakeGoodDesKey(ByteView keyIn) {
    if (keyIn.size() < 8) throw CryptError(InvalidDESKeyMessage);
    for (std::uint64_t n = 0;; ++n) {
        Bytes key(keyIn.begin(), keyIn.begin() + 8);
        _incKey(key, n);
        _modifyKeyParity(key);
        if (IsValidDESKey(key)) return key;
    }
}

Crypt::Bytes Crypt::MakeGoodTripleDesKey(ByteView keyIn) {
    if (keyIn.size() < 24) throw CryptError(InvalidTripleDESKeyMessage);
    for (std::uint64_t n = 0;; ++n) {
        Bytes key(keyIn.begin(), keyIn.begin() + 24);
        for (std::size_t j = 1; j <= 3; ++j) {
            const std::span<std::uint8_t> part(key.data() + 8 * (j - 1), 8);
            _incKey(part, j * n);
            _modifyKeyParity(part);
        }
        if (IsValidTripleDESKey(key)) return key;
    }
}

// ---- Text form --------------------------------------------------------------

std::string Crypt::TripleDES(std::string_view p, ByteView k, bool e) {
    Bytes out;
    if (e) {
        const std::string plain = Utf8::LowBytes(p);
        const auto* data = reinterpret_cast<const std::uint8_t*>(plain.data());
        TripleDES(ByteView(data, plain.size()), out, k, true);
        return ToBase64(out);
    }
    const Bytes cipher = FromBase64(p);
    TripleDES(cipher, out, k, false);
    std::string text = Utf8::FromLatin1(out);
    Scrub(out.data(), out.size());
    return text;
}

std::string Crypt::StringToHex(std::string_view asciiString) {
    static constexpr char lower[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(asciiString.size() * 2);
    const auto append = [&](unsigned code) {
        if (code > 0xFF) {
            int digits = code > 0xFFF ? 4 : 3;
            while (digits-- > 2) hex.push_back(lower[(code >> (4 * digits)) & 15]);
        }
        hex.push_back(lower[(code >> 4) & 15]);
        hex.push_back(lower[code & 15]);
    };
    if (Utf8::IsAscii(asciiString)) {
        for (const char c : asciiString) append(static_cast<unsigned char>(c));
    } else {
        for (const char16_t unit : Utf8::ToUtf16(asciiString)) append(unit);
    }
    return hex;
}

namespace {
template <typename Units>
std::string DecodeHexPairs(const Units& units) {
    std::string text;
    if (units.size() < 2) return text;
    text.reserve(units.size() / 2);
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const int high = HexDigitValue(static_cast<char16_t>(units[i]));
        const int low = HexDigitValue(static_cast<char16_t>(units[i + 1]));
        if (high < 0 || low < 0) throw CryptFormatError(Crypt::InvalidHexMessage);
        Utf8::Append(text, static_cast<char32_t>(high * 16 + low));
    }
    return text;
}
}  // namespace

std::string Crypt::HexToString(std::string_view hex) {
    // Pairs are counted in characters: only non-ASCII text needs decoding.
    return Utf8::IsAscii(hex) ? DecodeHexPairs(hex) : DecodeHexPairs(Utf8::ToUtf16(hex));
}

std::string Crypt::ByteArrayToString(ByteView ba) { return Utf8::FromLatin1(ba); }

std::string Crypt::ToBase64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const u32 v = (u32{bytes[i]} << 16) | (u32{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(Base64Alphabet[(v >> 18) & 63]);
        text.push_back(Base64Alphabet[(v >> 12) & 63]);
        text.push_back(Base64Alphabet[(v >> 6) & 63]);
        text.push_back(Base64Alphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const u32 v = (u32{bytes[i]} << 16) | (rest == 2 ? u32{bytes[i + 1]} << 8 : 0);
        text.push_back(Base64Alphabet[(v >> 18) & 63]);
        text.push_back(Base64Alphabet[(v >> 12) & 63]);
        text.push_back(rest == 2 ? Base64Alphabet[(v >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

Crypt::Bytes Crypt::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptFormatError(InvalidBase64Message);
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        u32 v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int value = 0;
            if (j < digits) {
                value = Base64Values[static_cast<unsigned char>(text[i + j])];
                if (value < 0) throw CryptFormatError(InvalidBase64Message);
            }
            v = (v << 6) | static_cast<u32>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(v >> 16));
        if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

// ---- Scrambler and hex ---------------------------------------------------------

std::string Crypt::ByteArrayToHexString(ByteView bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        hex.push_back(hexDigits[b >> 4]);
        hex.push_back(hexDigits[b & 15]);
    }
    return hex;
}

int Crypt::GetHexVal(char16_t hex) {
    const int code = hex;
    return code < 58 ? code - 48 : code - 55;
}

Crypt::Bytes Crypt::HexStringToByteArray(std::string_view hexstr) {
    const std::u16string units = Utf8::ToUtf16(hexstr);
    Bytes bytes(units.size() / 2);
    if (units.size() % 2 != 0 || units.size() < 2) return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The conversion to 8 bits is the reduction mod 256 (also of negatives).
        bytes[i] = static_cast<std::uint8_t>(GetHexVal(units[2 * i]) * 16 + GetHexVal(units[2 * i + 1]));
    }
    return bytes;
}

std::string Crypt::Encrypt(std::string_view p, char16_t k) {
    const std::u16string units = Utf8::ToUtf16(p);
    Bytes bytes(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto mask = static_cast<unsigned>((k + i) % 255);
        bytes[i] = static_cast<std::uint8_t>(units[i] ^ mask);
    }
    return ByteArrayToHexString(bytes);
}

std::string Crypt::Decrypt(std::string_view c, char16_t k) {
    Bytes bytes = HexStringToByteArray(c);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ ((k + i) % 255));
    }
    return Utf8::FromLatin1(bytes);
}

std::string Crypt::EncryptL(std::string_view p, std::string_view k) {
    const std::u16string key = Utf8::ToUtf16(k);
    if (key.empty()) throw CryptError(EmptyKeyMessage);
    const std::u16string units = Utf8::ToUtf16(p);
    Bytes bytes(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const unsigned sum = (unsigned{units[i]} + key[i % key.size()]) & 0xFFFF;
        bytes[i] = static_cast<std::uint8_t>(sum);
    }
    return ToBase64(bytes);
}
