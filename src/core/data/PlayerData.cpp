// Player data: the stored profile's fields and how each is written and read;
// unreadable values kept aside; reading a stored list; defaults, reset and
// start-up (Initialize); a solved puzzle's statistics; the stored entries and
// saving and loading them; and the saved game (GameData) likewise.
#include "core/data/PlayerData.h"

#include <limits>
#include <variant>

#include "core/data/Crypt.h"
#include "core/data/Helper.h"
#include "core/data/StoredLimits.h"
#include "core/data/StoredValue.h"
#include "core/data/StringArray.h"
#include "core/data/TimePenalty.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/Services.h"
#include "core/util/FloatText.h"

std::string PlayerData::DefaultName;
std::stack<Turn> PlayerData::TurnStack;
std::string PlayerData::Name;
std::string PlayerData::ID;
std::string PlayerData::Device;
int PlayerData::CountryCode;
int PlayerData::CurrentDay;
int PlayerData::CurrentWeek;
bool PlayerData::UserHasRatedGame;
bool PlayerData::UserDoesNotWantToRate;
int PlayerData::AppStartCount;
Duration PlayerData::TotalTime;
PlayerData::GameData PlayerData::CurrentGame;
int PlayerData::SoundVolume;
bool PlayerData::SoundEnabled;
bool PlayerData::HintsLimited;
bool PlayerData::ErrorViewsLimited;
std::array<int, BoardSize::Count> PlayerData::PuzzlesOfTypeCompleted;
std::array<Duration, BoardSize::Count> PlayerData::AverageTimeForType;
std::array<Duration, BoardSize::Count> PlayerData::BestTimeForType;
std::array<float, BoardSize::Count> PlayerData::AverageHintsUsedForType;
std::array<float, BoardSize::Count> PlayerData::AverageErrorViewsUsedForType;
std::array<int, BoardSize::Count> PlayerData::LevelPointer;
std::string PlayerData::PreferredLanguage;
int PlayerData::selectedColorScheme;

namespace {
// Whether this run writes nothing of the player's data (WritesRefused).
bool writesRefused = false;

// Sets the fields to their first-use values before anything else runs.
struct FirstUse {
    // Objects in one source file are constructed in the order they are defined, so this one has to
    // stay below the PlayerData members: its constructor assigns to strings and a stack that must
    // already exist.
    FirstUse() { PlayerData::ResetToDefaults(); }
} firstUse;

using Target = std::variant<std::string*, int*, bool*, Duration*, float*>;

// The 49 stored entries in index order, as the fields they come from.
const std::vector<Target>& ProfileTargets() {
    // Built once, on the first call. The pointers lead to static members, so later calls see the
    // fields' current values. The order is the stored format and has to match StoredFields: 12
    // single fields at 0-11, six lists of six at 12-47 and PreferredLanguage at 48 make 49.
    static const std::vector<Target> targets = [] {
        using P = PlayerData;
        std::vector<Target> t{&P::Name,          &P::ID,
                              &P::Device,        &P::CountryCode,
                              &P::AppStartCount, &P::UserHasRatedGame,
                              &P::UserDoesNotWantToRate, &P::TotalTime,
                              &P::SoundVolume,   &P::SoundEnabled,
                              &P::HintsLimited,  &P::ErrorViewsLimited};
        for (auto& v : P::LevelPointer) t.emplace_back(&v);
        for (auto& v : P::PuzzlesOfTypeCompleted) t.emplace_back(&v);
        for (auto& v : P::AverageTimeForType) t.emplace_back(&v);
        for (auto& v : P::AverageHintsUsedForType) t.emplace_back(&v);
        for (auto& v : P::AverageErrorViewsUsedForType) t.emplace_back(&v);
        // BestTimeForType follows the two float lists, although the class declares it next to
        // AverageTimeForType. Moving it up would read values already stored into the wrong fields.
        for (auto& v : P::BestTimeForType) t.emplace_back(&v);
        t.emplace_back(&P::PreferredLanguage);
        return t;
    }();
    return targets;
}

std::string Format(const Target& target) {
    struct {
        std::string operator()(const std::string* v) const { return *v; }
        std::string operator()(const int* v) const { return StoredValue::FormatInt(*v); }
        std::string operator()(const bool* v) const { return StoredValue::FormatBool(*v); }
        std::string operator()(const Duration* v) const { return StoredValue::FormatDuration(*v); }
        std::string operator()(const float* v) const { return FloatText::Format(*v); }
    } format;
    return std::visit(format, target);
}

// The reverse of Format. A text is taken as it stands and cannot fail, so only the other four
// types can reveal a bad entry.
bool Parse(const std::string& text, const Target& target) {
    struct {
        const std::string& text;
        bool operator()(std::string* v) const {
            *v = text;
            return true;
        }
        bool operator()(int* v) const { return StoredValue::ParseInt(text, *v); }
        bool operator()(bool* v) const { return StoredValue::ParseBool(text, *v); }
        bool operator()(Duration* v) const { return StoredValue::ParseDuration(text, *v); }
        bool operator()(float* v) const { return StoredValue::ParseFloat(text, *v); }
    } parse{text};
    return std::visit(parse, target);
}

// Whether text, an entry of the field called name, holds a value the game
// can use (StoredLimits).
bool Loadable(const char* name, const std::string& text) {
    return StoredLimits::Refusal(name, text, StoredLimits::Use::Load).empty();
}

// Keeps a stored value that could not be read under its ".unreadable" key,
// or, when earlier copies hold that name, under the next free one
// (".unreadable.2", ".3", ...): no copy is ever overwritten. A value equal
// to a kept copy is that copy already.
void KeepUnreadableCopy(const char* key, const char* copyKey, const std::string& raw) {
    if (writesRefused) return;
    auto& store = Services::Store();
    std::string name = copyKey;
    for (int n = 2;; ++n) {
        auto kept = store.GetString(name);
        if (!kept && !store.HasKey(name)) break;
        if (kept == raw) return;
        name = std::string(copyKey) + "." + std::to_string(n);
    }
    if (store.SetString(name, raw))
        Services::Logger().Info(std::string("The unreadable ") + key + " was kept as " + name);
    else
        Services::Logger().Error(std::string("Could not keep the unreadable ") + key + " as " + name);
}

// The entries of a stored list, deciphered (an empty list stays empty);
// nothing when the value is damaged (logged by the string-array layer) or
// would not decipher, which sets decipherFailed.
std::optional<std::vector<std::string>> ReadDeciphered(const std::string& key, const std::string& raw,
                                                       bool& decipherFailed) {
    decipherFailed = false;
    std::string error;
    auto entries = StringArray::Decode(raw, key, error);
    if (!entries) {
        Services::Logger().Error(error);
        return std::nullopt;
    }
    try {
        // Works in place, so after an exception the list may be half converted; the handler
        // therefore returns nothing instead of the entries.
        Helper::CryptStrings(*entries, false);
    } catch (...) {
        decipherFailed = true;
        return std::nullopt;
    }
    return entries;
}

// Whether a stored list that would not decipher was written under other keys
// than the installed ones, as far as its texts tell. Each text is tried on
// its own: under a list key other than the one it was written with, all but
// about one text in 256 fail the padding check, while every text keeps its
// form (hex, Base64, whole cipher blocks). So more than half of the texts of
// one list key failing the padding check, with no text malformed, is a list
// of other keys (two keys swapped fail a quarter of the texts, all of them
// under those two keys); a malformed text, or failures scattered over the
// keys, are damage. Without installed keys nothing can be read or written:
// the list is left as it is.
bool WrittenUnderOtherKeys(const std::string& key, const std::string& raw) {
    std::string error;
    const auto texts = StringArray::Decode(raw, key, error);
    if (!texts) return false;
    CipherKeys::ListKeys keys;
    try {
        keys = Helper::Cross2xdata();
    } catch (const CryptError&) {
        return true;
    }
    std::array<std::size_t, CipherKeys::NumOfListKeys> perKey{}, failedPerKey{};
    for (std::size_t i = 0; i < texts->size(); ++i) {
        const std::size_t k = i % CipherKeys::NumOfListKeys;
        ++perKey[k];
        try {
            Helper::CryptString((*texts)[i], keys[k], false);
        } catch (const CryptFormatError&) {
            return false;
        } catch (const CryptError& e) {
            if (std::string_view(e.what()) != Crypt::InvalidPaddingMessage) return false;
            ++failedPerKey[k];
        }
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (2 * failedPerKey[k] > perKey[k]) return true;
    }
    return false;
}

// Reads the list stored under key and hands its deciphered entries to apply.
// A missing or empty list is false, quietly. A value that cannot be read, or
// whose entries apply refuses, is false and is kept under copyKey; failureLog,
// when given, is logged unless the string-array layer reported the damage.
// With refuseOtherKeys a value written under other keys is not damage: it
// stays uncopied and the run refuses writes.
template <class Apply>
bool LoadStoredList(const char* key, const char* copyKey, const char* failureLog, bool refuseOtherKeys,
                    Apply&& apply) {
    auto raw = Services::Store().GetString(key);
    if (!raw) return false;
    bool decipherFailed = false;
    auto entries = ReadDeciphered(key, *raw, decipherFailed);
    // An empty list holds nothing to keep: it reads as a missing one.
    if (entries && entries->empty()) return false;
    if (entries && apply(*entries)) return true;
    if (failureLog && (entries || decipherFailed)) Services::Logger().Info(failureLog);
    if (decipherFailed && refuseOtherKeys && WrittenUnderOtherKeys(key, *raw)) {
        writesRefused = true;
        Services::Logger().Error(std::string("The stored ") + key +
                                 " cannot be deciphered with this build's cipher keys; it is left as it is and "
                                 "nothing is saved in this run");
        return false;
    }
    KeepUnreadableCopy(key, copyKey, *raw);
    return false;
}
}  // namespace

void PlayerData::ResetToDefaults() {
    DefaultName = "Player";
    Name.clear();
    ID.clear();
    Device.clear();
    CountryCode = 0;
    CurrentDay = 0;
    CurrentWeek = 0;
    UserHasRatedGame = false;
    UserDoesNotWantToRate = false;
    AppStartCount = 0;
    TotalTime = Duration::Zero();
    SoundVolume = 60;
    SoundEnabled = true;
    HintsLimited = true;
    ErrorViewsLimited = true;
    PreferredLanguage = "Null";
    selectedColorScheme = 0;
    writesRefused = false;
    ResetPlayerData(false);
}

bool PlayerData::ResetPlayerData(bool deleteAll) {
    // What a refused reset puts back, so that the fields stay what is stored.
    const GameData game = CurrentGame;
    const std::stack<Turn> turns = TurnStack;
    const auto levels = LevelPointer;
    const auto completed = PuzzlesOfTypeCompleted;
    const auto averageTimes = AverageTimeForType;
    const auto averageHints = AverageHintsUsedForType;
    const auto averageErrorViews = AverageErrorViewsUsedForType;
    const auto bestTimes = BestTimeForType;
    CurrentGame = GameData();
    TurnStack = std::stack<Turn>();
    LevelPointer.fill(0);
    PuzzlesOfTypeCompleted.fill(0);
    AverageTimeForType.fill(Duration::Zero());
    AverageHintsUsedForType.fill(0.0f);
    AverageErrorViewsUsedForType.fill(0.0f);
    BestTimeForType.fill(Duration::Zero());
    // The cleared profile and the removed game land together; a store that
    // keeps nothing (read-only) has nothing to reset. Clearing the fields
    // alone needs no store (there may be none yet).
    if (!deleteAll) return true;
    PreferenceStore& store = Services::Store();
    if (!store.Writable() || store.Batch([] { return SavePlayerData() && GameData::DeleteSaveGame(); })) return true;
    CurrentGame = game;
    TurnStack = turns;
    LevelPointer = levels;
    PuzzlesOfTypeCompleted = completed;
    AverageTimeForType = averageTimes;
    AverageHintsUsedForType = averageHints;
    AverageErrorViewsUsedForType = averageErrorViews;
    BestTimeForType = bestTimes;
    return false;
}

void PlayerData::Initialize() {
    PrepareStart();
    SavePlayerData();
}

void PlayerData::PrepareStart() {
    if (Device.empty()) Device = "Android";
    auto nameWithId = [] {
        std::string name = Services::Texts().Text("DefaultName");
        if (ID.size() > 4) name += ID.substr(0, 4);
        return name;
    };
    if (ID.empty()) {
        ID = Services::Time().NewGuid();
        std::string culture = Services::CurrentCulture().Name();
        if (culture.size() > 4) CountryCode = Helper::GetCountryCode(culture.substr(3, 2));
        Name = nameWithId();
    }
    DefaultName = nameWithId();
    if (AppStartCount < std::numeric_limits<int>::max()) ++AppStartCount;
}

void PlayerData::InitNewGame(int size, int seed, int level) { CurrentGame = GameData(size, seed, level, size - 1); }

void PlayerData::PuzzleSolved() {
    GameData& game = CurrentGame;
    const std::optional<BoardSize> size = BoardSize::FromInt(game.Size);
    if (!size) return;
    const std::size_t s = size->Index();
    if (PuzzlesOfTypeCompleted[s] < std::numeric_limits<int>::max()) ++PuzzlesOfTypeCompleted[s];
    int n = PuzzlesOfTypeCompleted[s];

    // Penalties in single precision, truncated to whole seconds.
    auto penalty = [](int used, float factor) {
        return Duration::FromSeconds(static_cast<std::int64_t>(static_cast<float>(used) * factor));
    };
    // Held at the longest duration, so that a saved time near it cannot wrap.
    std::int64_t ticks = 0;
    const Duration penalties = penalty(game.HintsUsed, TimePenalty::PerHint) +
                               penalty(game.ErrorViewsUsed, TimePenalty::PerErrorView);
    if (__builtin_add_overflow(game.TimeSinceStart.Ticks(), penalties.Ticks(), &ticks))
        ticks = penalties.Ticks() > 0 ? std::numeric_limits<std::int64_t>::max()
                                      : std::numeric_limits<std::int64_t>::min();
    game.TimeSinceStart = Duration(ticks);
    Duration t = game.TimeSinceStart;

    auto blend = [n](float old, int used) {
        return n == 1 ? static_cast<float>(used) : (old + static_cast<float>(used)) * 0.5f;
    };
    AverageHintsUsedForType[s] = blend(AverageHintsUsedForType[s], game.HintsUsed);
    AverageErrorViewsUsedForType[s] = blend(AverageErrorViewsUsedForType[s], game.ErrorViewsUsed);

    if (n == 1) {
        AverageTimeForType[s] = t;
    } else {
        double seconds = (AverageTimeForType[s].TotalSeconds() + t.TotalSeconds()) * 0.5;
        AverageTimeForType[s] = Duration::FromSeconds(static_cast<std::int64_t>(seconds));
    }

    double best = BestTimeForType[s].TotalMilliseconds();
    if (best <= 0 || t.TotalMilliseconds() < best) BestTimeForType[s] = t;
}

int PlayerData::TotalPuzzlesCompleted() {
    // Six ints cannot overflow a long long, so the sum is exact before it is clamped. Stored
    // counts may be any int, even negative, hence the lower limit.
    long long total = 0;
    for (int count : PuzzlesOfTypeCompleted) total += count;
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

const std::vector<PlayerData::StoredField>& PlayerData::StoredFields() {
    static const std::vector<StoredField> fields{
        {"Name", FieldKind::Text, 1},
        {"ID", FieldKind::Text, 1},
        {"Device", FieldKind::Text, 1},
        {"CountryCode", FieldKind::Int, 1},
        {"AppStartCount", FieldKind::Int, 1},
        {"UserHasRatedGame", FieldKind::Bool, 1},
        {"UserDoesNotWantToRate", FieldKind::Bool, 1},
        {"TotalTime", FieldKind::Duration, 1},
        {"SoundVolume", FieldKind::Int, 1},
        {"SoundEnabled", FieldKind::Bool, 1},
        {"HintsLimited", FieldKind::Bool, 1},
        {"ErrorViewsLimited", FieldKind::Bool, 1},
        {"LevelPointer", FieldKind::Int, BoardSize::Count},
        {"PuzzlesOfTypeCompleted", FieldKind::Int, BoardSize::Count},
        {"AverageTimeForType", FieldKind::Duration, BoardSize::Count},
        {"AverageHintsUsedForType", FieldKind::Float, BoardSize::Count},
        {"AverageErrorViewsUsedForType", FieldKind::Float, BoardSize::Count},
        {"BestTimeForType", FieldKind::Duration, BoardSize::Count},
        {"PreferredLanguage", FieldKind::Text, 1},
    };
    return fields;
}

std::vector<std::string> PlayerData::StoredEntries() {
    std::vector<std::string> entries;
    entries.reserve(StoredEntryCount);
    for (const auto& target : ProfileTargets()) entries.push_back(Format(target));
    return entries;
}

bool PlayerData::ApplyStoredEntries(const std::vector<std::string>& entries, int* failedIndex) {
    const auto& targets = ProfileTargets();
    std::size_t i = 0;
    for (const auto& field : StoredFields()) {
        for (int k = 0; k < field.count; ++k, ++i) {
            // A value the game does not give the field is refused before it
            // is taken, as one that does not parse.
            if (i >= entries.size() || !Loadable(field.name, entries[i]) || !Parse(entries[i], targets[i])) {
                if (failedIndex) *failedIndex = static_cast<int>(i);
                return false;
            }
        }
    }
    return true;
}

bool PlayerData::WritesRefused() { return writesRefused; }

void PlayerData::SetWritesRefused(bool refused) { writesRefused = refused; }

bool PlayerData::SavePlayerData() {
    if (writesRefused) return false;
    std::vector<std::string> entries;
    try {
        entries = StoredEntries();
        Helper::CryptStrings(entries, true);
    } catch (...) {
        Services::Logger().Info("Error saving PlayerData");
        return false;
    }
    return StringArray::WriteStringArray(StoreKey, entries);
}

bool PlayerData::LoadPlayerData() {
    return LoadStoredList(StoreKey, UnreadableKey, "Error loading PlayerData", true,
                          [](const std::vector<std::string>& entries) { return ApplyStoredEntries(entries); });
}

// ---- GameData ------------------------------------------------------------

PlayerData::GameData::GameData(int size, int seed, int level, int hintsAndErrorViews)
    : HintsLeft(hintsAndErrorViews), ErrorViewsLeft(hintsAndErrorViews), Size(size), Seed(seed), Level(level) {
    // A size of zero or less gives an empty board. Casting a negative size directly would ask for
    // an enormous one.
    std::size_t n = size > 0 ? static_cast<std::size_t>(size) : 0;
    BoardInput.assign(n, std::vector<int>(n, 0));
    // One list per cell with one flag per number: size 4 gives 16 lists of 4.
    BoardNotes.assign(n * n, std::vector<bool>(n, false));
}

// The order is that of indexes 0-6 in StoredEntries and ApplyStoredEntries. Turns, HintsUsed and
// ErrorViewsUsed are not stored, so loading does not touch them.
const std::vector<PlayerData::StoredField>& PlayerData::GameData::StoredHeaderFields() {
    static const std::vector<StoredField> fields{
        {"HintsLeft", FieldKind::Int, 1},     {"ErrorViewsLeft", FieldKind::Int, 1},
        {"TimeSinceStart", FieldKind::Duration, 1}, {"Size", FieldKind::Int, 1},
        {"Seed", FieldKind::Int, 1},          {"Level", FieldKind::Int, 1},
        {"HighscoreGame", FieldKind::Bool, 1},
    };
    return fields;
}

const std::vector<PlayerData::StoredField>& PlayerData::GameData::StoredUsedFields() {
    static const std::vector<StoredField> fields{
        {"HintsUsed", FieldKind::Int, 1},
        {"ErrorViewsUsed", FieldKind::Int, 1},
    };
    return fields;
}

std::optional<std::vector<std::string>> PlayerData::GameData::StoredEntries() const {
    if (!BoardSize::FromInt(Size)) return std::nullopt;
    const auto n = static_cast<std::size_t>(Size);
    if (BoardInput.size() != n || BoardNotes.size() != n * n) return std::nullopt;

    std::vector<std::string> entries{
        StoredValue::FormatInt(HintsLeft), StoredValue::FormatInt(ErrorViewsLeft),
        StoredValue::FormatDuration(TimeSinceStart), StoredValue::FormatInt(Size),
        StoredValue::FormatInt(Seed), StoredValue::FormatInt(Level),
        StoredValue::FormatBool(HighscoreGame),
    };
    entries.reserve(HeaderEntryCount + n + n * n + UsedEntryCount);
    for (const auto& column : BoardInput) {
        if (column.size() != n) return std::nullopt;
        std::string text;
        for (int value : column) {
            // One digit per cell: anything else could not be read back.
            if (value < 0 || value > 9) return std::nullopt;
            text += static_cast<char>('0' + value);
        }
        entries.push_back(std::move(text));
    }
    for (const auto& notes : BoardNotes) {
        if (notes.size() != n) return std::nullopt;
        std::string text;
        for (bool note : notes) text += note ? '1' : '0';
        entries.push_back(std::move(text));
    }
    entries.push_back(StoredValue::FormatInt(HintsUsed));
    entries.push_back(StoredValue::FormatInt(ErrorViewsUsed));
    return entries;
}

bool PlayerData::GameData::ApplyStoredEntries(const std::vector<std::string>& entries, int* failedIndex) {
    BoardInput.clear();
    BoardNotes.clear();
    auto fail = [&](std::size_t index) {
        if (failedIndex) *failedIndex = static_cast<int>(index);
        BoardInput.clear();
        BoardNotes.clear();
        return false;
    };
    // The header's values, each refused when the game does not give it to
    // its field (StoredLimits) as when it does not parse.
    const auto& header = StoredHeaderFields();
    auto refused = [&](std::size_t i) { return i >= entries.size() || !Loadable(header[i].name, entries[i]); };
    int* ints[] = {&HintsLeft, &ErrorViewsLeft};
    for (std::size_t i = 0; i < 2; ++i)
        if (refused(i) || !StoredValue::ParseInt(entries[i], *ints[i])) return fail(i);
    if (refused(2) || !StoredValue::ParseDuration(entries[2], TimeSinceStart)) return fail(2);
    if (refused(3) || !StoredValue::ParseInt(entries[3], Size)) return fail(3);
    if (!BoardSize::FromInt(Size)) return fail(3);
    if (refused(4) || !StoredValue::ParseInt(entries[4], Seed)) return fail(4);
    if (refused(5) || !StoredValue::ParseInt(entries[5], Level)) return fail(5);
    if (refused(6) || !StoredValue::ParseBool(entries[6], HighscoreGame)) return fail(6);

    const auto n = static_cast<std::size_t>(Size);
    const std::size_t needed = HeaderEntryCount + n + n * n;
    // Each board entry needs n decimal digits; longer entries are read to n.
    auto digits = [&](std::size_t index) {
        if (index >= entries.size() || entries[index].size() < n) return false;
        for (std::size_t k = 0; k < n; ++k)
            if (entries[index][k] < '0' || entries[index][k] > '9') return false;
        return true;
    };
    std::vector<std::vector<int>> input(n, std::vector<int>(n));
    for (std::size_t x = 0; x < n; ++x) {
        std::size_t index = HeaderEntryCount + x;
        if (!digits(index)) return fail(index < entries.size() ? index : needed);
        for (std::size_t y = 0; y < n; ++y) input[x][y] = entries[index][y] - '0';
    }
    std::vector<std::vector<bool>> notes(n * n, std::vector<bool>(n));
    for (std::size_t i = 0; i < n * n; ++i) {
        std::size_t index = HeaderEntryCount + n + i;
        if (!digits(index)) return fail(index < entries.size() ? index : needed);
        for (std::size_t k = 0; k < n; ++k) notes[i][k] = entries[index][k] == '1';
    }
    // The aids used follow the board. A record stored before they were kept
    // ends with the board: none used, as such a game was continued then.
    int used[UsedEntryCount] = {0, 0};
    if (entries.size() > needed) {
        for (std::size_t i = 0; i < UsedEntryCount; ++i) {
            const std::size_t index = needed + i;
            if (index >= entries.size()) return fail(needed + UsedEntryCount);
            if (!Loadable(StoredUsedFields()[i].name, entries[index]) ||
                !StoredValue::ParseInt(entries[index], used[i]))
                return fail(index);
        }
    }
    HintsUsed = used[0];
    ErrorViewsUsed = used[1];
    BoardInput = std::move(input);
    BoardNotes = std::move(notes);
    return true;
}

bool PlayerData::GameData::Save() const {
    if (writesRefused) return false;
    auto entries = StoredEntries();
    if (!entries) return false;
    try {
        Helper::CryptStrings(*entries, true);
    } catch (...) {
        return false;
    }
    return StringArray::WriteStringArray(StoreKey, *entries);
}

bool PlayerData::GameData::Load() {
    BoardInput.clear();
    BoardNotes.clear();
    return LoadStoredList(StoreKey, UnreadableKey, nullptr, false,
                          [this](const std::vector<std::string>& entries) { return ApplyStoredEntries(entries); });
}

bool PlayerData::GameData::DoesSaveGameExist() { return !writesRefused && Services::Store().HasKey(StoreKey); }

bool PlayerData::GameData::DeleteSaveGame() { return !writesRefused && Services::Store().DeleteKey(StoreKey); }
