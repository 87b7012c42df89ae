// Helper: the clock text, countries, dates and puzzle numbers; hex texts and
// line splitting; reading seed resources; the string-list cipher and its
// keys; the shipped settings; and callers on several threads.
#include "core/data/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/data/CipherKeys.h"
#include "core/data/Crypt.h"
#include "core/data/Utf8.h"
#include "core/services/MemoryLog.h"
#include "core/services/MemoryResourceLoader.h"
#include "core/services/Services.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::string TwoDigits(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

TEST(HelperTest, GetTimeString) {
    // Only the time within the day is shown, and a negative time shows as zero. INT64_MAX ticks
    // are 10675199 days and 02:48:05.4775807, which leaves 02:48:05.
    const struct {
        Duration time;
        const char* text;
    } cases[] = {
        {Duration::Zero(), "00:00:00"},
        {Duration::FromMilliseconds(59900), "00:00:59"},  // fractions dropped, not rounded
        {Duration::FromHMS(1, 2, 3), "01:02:03"},
        {Duration::FromHMS(24, 0, 0), "00:00:00"},  // whole days dropped
        {Duration::FromHMS(25, 3, 7), "01:03:07"},
        {Duration::FromTicks(Duration::TicksPerDay - 1), "23:59:59"},
        {Duration::FromHMS(0, 59, 59) + Duration::FromSeconds(1), "01:00:00"},
        {Duration::FromTicks(-1), "00:00:00"},
        {Duration::FromMilliseconds(-500), "00:00:00"},  // negative, seconds component 0
        {-Duration::FromHMS(5, 4, 3), "00:00:00"},
        {Duration::FromTicks(INT64_MAX), "02:48:05"},
        {Duration::FromTicks(INT64_MIN), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::GetTimeString(c.time), c.text) << c.time.Ticks();

    // Each call hands out its own text, not the shared buffer.
    const std::string first = Helper::GetTimeString(Duration::FromSeconds(1));
    const std::string second = Helper::GetTimeString(Duration::FromSeconds(2));
    EXPECT_EQ(first, "00:00:01");
    EXPECT_EQ(second, "00:00:02");
}

TEST(HelperTest, HMSValuesAreTwoDigitTexts) {
    // An assertion, because the loop indexes up to NumOfHMSStrings and would read past a shorter
    // table.
    ASSERT_EQ(Helper::HMSValues.size(), static_cast<std::size_t>(Helper::NumOfHMSStrings));
    for (int i = 0; i < Helper::NumOfHMSStrings; ++i) {
        EXPECT_EQ(Helper::HMSValues[i], TwoDigits(i));
    }
}

TEST(HelperTest, CountryList) {
    ASSERT_EQ(Helper::Countries.size(), 249u);
    EXPECT_TRUE(std::is_sorted(Helper::Countries.begin(), Helper::Countries.end()));
    // adjacent_find sees only neighbouring repeats; with the order checked above, that rules out a
    // repeated code anywhere in the list.
    EXPECT_EQ(std::adjacent_find(Helper::Countries.begin(), Helper::Countries.end()), Helper::Countries.end());
    // The first two letters count, in either case: de-AT gives 55 for DE and not 11 for AT. Texts
    // that match no country give 0, which is also the code of AD, so a caller cannot tell the two
    // apart.
    const struct {
        const char* culture;
        int code;
    } cases[] = {{"DE", 55},  {"de", 55}, {"de-AT", 55}, {"ad", 0},  {"at", 11}, {"ch", 41}, {"fr-FR", 73},
                 {"gb", 76},  {"US", 230}, {"zw", 248},  {"xx", 0},  {"", 0},    {"d", 0},   {"\xC3\x84T", 0}};
    for (const auto& c : cases) EXPECT_EQ(Helper::GetCountryCode(c.culture), c.code) << c.culture;

    EXPECT_EQ(Helper::GetCulture(248), "ZW");
    EXPECT_EQ(Helper::GetCulture(0), "AD");
    EXPECT_EQ(Helper::GetCulture(249), "");
    EXPECT_EQ(Helper::GetCulture(-1), "");
    EXPECT_EQ(Helper::GetCulture(INT_MIN), "");
    // Number and country must map back onto each other, because profiles store the number: an
    // entry put into the middle of the list would shift the codes after it.
    for (int i = 0; i < Helper::NumOfCountries; ++i) EXPECT_EQ(Helper::GetCountryCode(Helper::GetCulture(i)), i);
}

TEST(HelperTest, GetDayDifference) {
    const DateTime start = DateTime::FromDate(2024, 2, 28, 10, 0, 0);
    // A started day counts in full: one tick after the start gives 1, exactly 24 hours still 1, a
    // minute more 2. The widest pair is about 21350398.23 days apart and gives 21350399; its
    // difference in ticks does not fit a signed 64-bit number.
    const struct {
        DateTime start, today;
        int days;
    } cases[] = {
        {start, start, 0},
        {start + Duration::FromHMS(1, 0, 0), start, 0},  // start later
        {start, start + Duration::FromTicks(1), 1},
        {start, DateTime::FromDate(2024, 2, 29, 9, 0, 0), 1},
        {start, DateTime::FromDate(2024, 2, 29, 10, 0, 0), 1},
        {start, DateTime::FromDate(2024, 2, 29, 10, 1, 0), 2},
        {start, DateTime::FromDate(2025, 2, 28, 10, 0, 0), 366},  // over a leap day
        {DateTime(INT64_MIN), DateTime(INT64_MAX), 21350399},     // 2^64 - 1 ticks, no overflow
        {DateTime(0), DateTime(DateTime::MaxTicks), 3652059},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::GetDayDifference(c.start, c.today), c.days) << c.today.Ticks();
}

TEST(HelperTest, DateAndPuzzleNumbers) {
    // The arguments are day, month, year, while the text puts the month first and leaves the year
    // unpadded.
    EXPECT_EQ(Helper::GetDateString(31, 12, 2023), "12/31/2023");
    EXPECT_EQ(Helper::GetDateString(7, 3, 2024), "03/07/2024");
    EXPECT_EQ(Helper::GetDateString(1, 1, 5), "01/01/5");

    // The last four digits of the seed are multiplied by the second argument: 12345 leaves 2345,
    // and INT_MIN, -2147483648, leaves -3648.
    EXPECT_EQ(Helper::GetPuzzleNumber(12345, 4), 2345 * 4);
    EXPECT_EQ(Helper::GetPuzzleNumber(-12345, 4), -2345 * 4);  // sign of the seed
    EXPECT_EQ(Helper::GetPuzzleNumber(20000, 9), 0);
    EXPECT_EQ(Helper::GetPuzzleNumber(INT_MIN, 9), -3648 * 9);
    // The product 21472688986353 does not fit an int; its low 32 bits, 2147473649, are what must
    // come back.
    EXPECT_EQ(Helper::GetPuzzleNumber(9999, INT_MAX), static_cast<int>(9999LL * INT_MAX));  // wraps, no UB
}

TEST(HelperTest, HexTexts) {
    EXPECT_EQ(Helper::ToHexString(std::vector<std::uint8_t>{}), "");
    EXPECT_EQ(Helper::ToHexString(std::vector<std::uint8_t>{0x00, 0x0A, 0xAB, 0xFF}), "000AABFF");
    // Each UTF-16 unit gives its low byte as two upper-case digits, so a text with units above FF
    // cannot be read back from its hex.
    EXPECT_EQ(Helper::StringToHexString("Az"), "417A");
    EXPECT_EQ(Helper::StringToHexString(""), "");
    EXPECT_EQ(Helper::StringToHexString("\xC3\xBC"), "FC");      // U+00FC
    EXPECT_EQ(Helper::StringToHexString("\xE2\x82\xAC"), "AC");  // U+20AC loses its high byte
}

TEST(HelperTest, ByteArrayToStringList) {
    using Lines = std::vector<std::string>;
    // A line feed ends a line, a '<' ends the reading, and a carriage return stays in its line. A
    // zero byte inside a line is dropped, but one at the start leaves a single empty line.
    // Malformed UTF-8 becomes U+FFFD: one for a sequence cut short, one per byte for the overlong
    // form and the surrogate. The bytes are a std::string because two rows hold zero bytes and
    // need a given length.
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a<b\nc", {"a"}},
        {std::string("\0abc", 4), {""}},
        {std::string("a\0b", 3), {"ab"}},
        {"a\r\nb", {"a\r", "b"}},
        {"\n\n", {"", ""}},
        {"", {}},
        {"<", {}},
        {"K\xC3\xB6ln\n", {"K\xC3\xB6ln"}},
        {"a\xFF" "b", {"a\xEF\xBF\xBD" "b"}},                  // stray byte
        {"\xC0\xAF", {"\xEF\xBF\xBD\xEF\xBF\xBD"}},             // overlong: two replacements
        {"x\xE2\x82", {"x\xEF\xBF\xBD"}},                     // cut at the end
        {"\xED\xA0\x80", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},  // encoded surrogate
        {"\xE2\x82\n<", {"\xEF\xBF\xBD"}},                    // cut before a line feed
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ByteArrayToStringList(Bytes(c.bytes)), c.lines) << c.bytes;
}

class HelperResourceTest : public ::testing::Test {
protected:
    // Services are shared by the process, so TearDown takes the loader and log out again; the
    // fixture keeps its own pointers to fill the one and read the other.
    void SetUp() override {
        Services::SetResources(resources);
        Services::SetLogger(log);
    }
    void TearDown() override { Services::Reset(); }

    std::shared_ptr<MemoryResourceLoader> resources = std::make_shared<MemoryResourceLoader>();
    std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();
};

TEST_F(HelperResourceTest, ReadDataFromFile) {
    using Texts = std::vector<std::string>;
    using Digits = std::vector<int>;
    // The character after the space is the difficulty and the rest of the line is the seed, so a
    // carriage return behind the digit lands behind the seed. A blank line, or the end after a
    // last line feed, adds a seed but no difficulty: in the second row 222 is seed 2 while its 3
    // is difficulty 1, so the lists need not run in step.
    const struct {
        std::string text;
        Texts seeds;
        Digits difficulties;
    } cases[] = {
        {"111 1\n222 3\n333 2\n", {"111", "222", "333", ""}, {1, 3, 2}},
        {"111 1\n\n222 3", {"111", "", "222"}, {1, 3}},
        {"111 1\r\n7 0\r\n", {"111\r", "7\r", ""}, {1, 0}},
        {std::string("1\0" "2 9", 5), {"12"}, {9}},
        {"", {""}, {}},
    };
    for (const auto& c : cases) {
        resources->Set("res", c.text);
        Texts seeds{"stale"};
        Digits difficulties{5};
        ASSERT_TRUE(Helper::ReadDataFromFile("res", seeds, difficulties)) << c.text;
        EXPECT_EQ(seeds, c.seeds) << c.text;
        EXPECT_EQ(difficulties, c.difficulties) << c.text;
    }
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(HelperResourceTest, ReadDataFromFileRefusesUnusableResources) {
    std::vector<std::string> seeds{"stale"};
    std::vector<int> difficulties{5};
    EXPECT_FALSE(Helper::ReadDataFromFile("missing", seeds, difficulties));
    EXPECT_TRUE(seeds.empty() && difficulties.empty());
    EXPECT_TRUE(log->errors.empty() && log->infos.empty());  // a missing resource is not an error

    for (const char* text : {"111 1\n222 ", "111 1\n222 x\n", "111  1\n"}) {
        resources->Set("broken", text);
        seeds = {"stale"};
        EXPECT_FALSE(Helper::ReadDataFromFile("broken", seeds, difficulties)) << text;
        EXPECT_TRUE(seeds.empty() && difficulties.empty()) << text;
    }
    // Logged like a seed that does not parse: in the ordinary log.
    EXPECT_TRUE(log->errors.empty());
    ASSERT_EQ(log->infos.size(), 3u);
    EXPECT_NE(log->infos[0].find("broken"), std::string::npos);
    EXPECT_NE(log->infos[0].find("line 2"), std::string::npos);
}

// Eight distinct list keys and one single key, made from fixed patterns.
CipherKeys::ListKeys TestListKeys() {
    CipherKeys::ListKeys keys;
    for (int i = 0; i < CipherKeys::NumOfListKeys; ++i) {
        std::vector<std::uint8_t> raw(24);
        // The sum reaches 7 * 31 + 23 * 7 + 3 = 381 and is cut to a byte, here 125.
        // MakeGoodTripleDesKey then turns the raw bytes into keys that Install accepts.
        for (int b = 0; b < 24; ++b) raw[b] = static_cast<std::uint8_t>(i * 31 + b * 7 + 3);
        const auto good = Crypt::MakeGoodTripleDesKey(raw);
        std::copy(good.begin(), good.end(), keys[i].begin());
    }
    return keys;
}

// This equals list key 3, which Install accepts: the list keys must differ from each other, not
// from the single key.
CipherKeys::Key TestSingleKey() { return TestListKeys()[3]; }

class HelperCipherTest : public ::testing::Test {
protected:
    // Fixed keys let the tests name the key of each position; Reset drops them, so a later use
    // loads the shipped settings.
    void SetUp() override { CipherKeys::Install(TestListKeys(), TestSingleKey()); }
    void TearDown() override { CipherKeys::Reset(); }
};

TEST_F(HelperCipherTest, CryptStringsRoundTripsAList) {
    std::vector<std::string> plain;
    for (int i = 0; i < 49; ++i) plain.push_back(i % 7 == 0 ? "" : "Entry " + std::to_string(i) + " Jürgen");
    plain[5] = std::string(200, 'z');
    std::vector<std::string> data = plain;
    Helper::CryptStrings(data, true);
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].find_first_not_of("0123456789abcdef"), std::string::npos) << i;
        // text of n characters: 8 (n div 8 + 1) bytes, as Base64, two hex digits each
        const std::size_t n = Utf8::ToUtf16(plain[i]).size();
        // For "Entry 1 Jürgen" n is 14, as ü is one UTF-16 unit: 16 bytes, 24 Base64 characters,
        // 48 hex digits. The padding adds 1 to 8 bytes, so an n divisible by 8 gains a whole
        // block.
        EXPECT_EQ(data[i].size(), 2 * 4 * ((8 * (n / 8 + 1) + 2) / 3)) << i;
        // each element is the documented composition with key i mod 8
        EXPECT_EQ(Crypt::TripleDES(Crypt::HexToString(data[i]), TestListKeys()[i % 8], false), plain[i]) << i;
    }
    Helper::CryptStrings(data, false);
    EXPECT_EQ(data, plain);
}

TEST_F(HelperCipherTest, KeysRotateWithThePosition) {
    // Positions 0 and 8 share a key and give the same cipher text, which also shows that nothing
    // random goes into it.
    std::vector<std::string> data(10, "same text");
    Helper::CryptStrings(data, true);
    EXPECT_EQ(data[0], data[8]);
    EXPECT_EQ(data[1], data[9]);
    EXPECT_NE(data[0], data[1]);
    for (int i = 1; i < 8; ++i) EXPECT_NE(data[0], data[i]) << i;

    // Upper-case hex reads back just as well.
    std::array<std::string, 2> upper = {data[0], data[1]};
    for (auto& s : upper) std::transform(s.begin(), s.end(), s.begin(), ::toupper);
    // The two elements keep positions 0 and 1, since the position decides the key.
    Helper::CryptStrings(upper, false);  // the array form
    EXPECT_EQ(upper[0], "same text");
    EXPECT_EQ(upper[1], "same text");
}

TEST_F(HelperCipherTest, AnErrorStopsAtTheFailingElement) {
    std::vector<std::string> data = {"a", "b", "c", "d"};
    Helper::CryptStrings(data, true);
    const std::vector<std::string> stored = data;
    // The rows fail at different steps. The first is sound in itself but is read with key 2.
    // Cutting two hex digits takes away one Base64 character, so the length is no longer a
    // multiple of 4. Sixteen Base64 characters decode to 12 bytes, no multiple of the 8-byte
    // block.
    const struct {
        std::string value;
        std::string message;
    } damage[] = {
        {stored[3], Crypt::InvalidPaddingMessage},  // enciphered with another key
        {"zz", Crypt::InvalidHexMessage},
        {"4", Crypt::TooShortMessage},
        {stored[2].substr(0, stored[2].size() - 2), Crypt::InvalidBase64Message},
        {Crypt::StringToHex("AAAAAAAAAAAAAAAA"), Crypt::NotMultipleMessage},
    };
    for (const auto& d : damage) {
        data = stored;
        data[2] = d.value;
        try {
            Helper::CryptStrings(data, false);
            ADD_FAILURE() << "no error for " << d.value;
        } catch (const CryptError& e) {
            EXPECT_EQ(e.what(), d.message);
        }
        // The list is changed in place, so after an error it is mixed: 0 and 1 are plain, 2 and 3
        // are as before. Calling again on the same list would decipher the first two twice; start
        // from the stored list, as this loop does.
        EXPECT_EQ(data[0], "a");
        EXPECT_EQ(data[1], "b");
        EXPECT_EQ(data[2], d.value);
        EXPECT_EQ(data[3], stored[3]);
    }
}

TEST_F(HelperCipherTest, InstallingKeysChecksThem) {
    auto keys = TestListKeys();
    keys[5] = keys[1];
    EXPECT_THROW(CipherKeys::Install(keys, TestSingleKey()), CryptError);
    keys = TestListKeys();
    keys[2][7] ^= 1;  // even parity
    try {
        CipherKeys::Install(keys, TestSingleKey());
        ADD_FAILURE();
    } catch (const CryptError& e) {
        // The message must not give away the key, not even its first three bytes.
        EXPECT_EQ(std::string(e.what()).find(Crypt::ByteArrayToHexString(keys[2]).substr(0, 6)), std::string::npos);
    }
    CipherKeys::Key single = TestSingleKey();
    // With equal outer parts, triple DES has only two independent keys.
    std::copy(single.begin(), single.begin() + 8, single.begin() + 16);  // first part = third
    EXPECT_THROW(CipherKeys::Install(TestListKeys(), single), CryptError);
    // The keys in place before are kept.
    EXPECT_EQ(Helper::Cross2xdata(), TestListKeys());
    EXPECT_EQ(Helper::Crossdata(), TestSingleKey());
}

TEST(HelperKeysTest, FirstUseLoadsTheShippedSettings) {
    // Reset makes this the first use, whatever ran before in the process; the keys loaded here
    // stay installed afterwards.
    CipherKeys::Reset();
    ASSERT_FALSE(CipherKeys::IsInstalled());
    std::vector<std::string> data = {"x"};
    Helper::CryptStrings(data, true);
    EXPECT_TRUE(CipherKeys::IsInstalled());
    const auto keys = Helper::Cross2xdata();
    for (int i = 0; i < CipherKeys::NumOfListKeys; ++i) EXPECT_TRUE(Crypt::IsValidTripleDESKey(keys[i]));
    EXPECT_TRUE(Crypt::IsValidTripleDESKey(Helper::Crossdata()));
    Helper::CryptStrings(data, false);
    EXPECT_EQ(data[0], "x");
}

// Run under the thread sanitizer: the clock buffer is per thread, and the
// keys are loaded once however many threads ask for them first.
TEST(HelperThreadTest, ConcurrentCallersShareNothingMutable) {
    // Without this the keys could already be in place, and the threads would not meet in loading
    // them.
    CipherKeys::Reset();
    std::vector<std::thread> threads;
    // Each thread writes its own element. These are separate bools, so that is no race;
    // std::vector<bool> packs its bits and would have one.
    std::array<bool, 6> ok{};
    for (int t = 0; t < 6; ++t) {
        // t is copied, because the loop changes it while threads run; ok is taken by reference and
        // outlives them through the joins below.
        threads.emplace_back([t, &ok] {
            bool good = true;
            for (int i = 0; i < 200; ++i) {
                // Thread 2 at i = 50 gets 64 % 60 = 4 and expects 02:04:04. The hour differs per
                // thread, so a text from another thread's buffer does not match.
                const int s = (t * 7 + i) % 60;
                good &= Helper::GetTimeString(Duration::FromHMS(t, s, s)) ==
                        TwoDigits(t) + ":" + TwoDigits(s) + ":" + TwoDigits(s);
            }
            std::vector<std::string> data = {"thread " + std::to_string(t), "b", "c"};
            const auto plain = data;
            for (int i = 0; i < 20; ++i) {
                Helper::CryptStrings(data, true);
                Helper::CryptStrings(data, false);
            }
            ok[t] = good && data == plain;
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 6; ++t) EXPECT_TRUE(ok[t]) << t;
}

}  // namespace
