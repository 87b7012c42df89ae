#pragma once

#include <array>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "core/data/Turn.h"
#include "core/puzzle/BoardSize.h"
#include "core/util/Duration.h"

// The one class-wide record of everything the game remembers about its
// player: identity, settings, per-size statistics (at BoardSize::Index()),
// progress and the game in progress. Only the main thread touches it.
//
// Stored under the preference key "PlayerData" as 49 enciphered texts, and
// the interrupted game under "SaveGame" (see GameData). A stored value that
// cannot be read is first copied to "<key>.unreadable", or to the next free
// "<key>.unreadable.2", ".3", ... when that is taken (no copy is replaced),
// so no later save or delete can destroy the only copy. A profile written
// under other cipher keys than the installed ones is neither copied nor
// replaced: the run refuses every write instead (WritesRefused).
class PlayerData {
public:
    class GameData;

    // How a stored text is read and written (StoredValue).
    enum class FieldKind { Text, Int, Bool, Duration, Float };
    // One named field of a stored list; per-size fields span BoardSize::Count entries.
    struct StoredField {
        const char* name;
        FieldKind kind;
        int count;
    };

    static constexpr int MaximumNameLength = 20;
    static constexpr int StoredEntryCount = 49;
    static constexpr const char* StoreKey = "PlayerData";
    static constexpr const char* UnreadableKey = "PlayerData.unreadable";

    static std::string DefaultName;
    static std::stack<Turn> TurnStack;
    static std::string Name;
    static std::string ID;
    static std::string Device;
    static int CountryCode;
    static int CurrentDay;
    static int CurrentWeek;
    static bool UserHasRatedGame;
    static bool UserDoesNotWantToRate;
    static int AppStartCount;
    static Duration TotalTime;
    static GameData CurrentGame;
    static int SoundVolume;
    static bool SoundEnabled;
    static bool HintsLimited;
    static bool ErrorViewsLimited;
    static std::array<int, BoardSize::Count> PuzzlesOfTypeCompleted;
    static std::array<Duration, BoardSize::Count> AverageTimeForType;
    static std::array<Duration, BoardSize::Count> BestTimeForType;
    static std::array<float, BoardSize::Count> AverageHintsUsedForType;
    static std::array<float, BoardSize::Count> AverageErrorViewsUsedForType;
    static std::array<int, BoardSize::Count> LevelPointer;
    static std::string PreferredLanguage;
    static int selectedColorScheme;

    // Clears progress and statistics (CurrentGame, TurnStack and the six
    // per-size lists); identity and settings stay. With deleteAll the profile
    // is saved and the saved game deleted, in one group of the store; when
    // the store refuses it, every field is put back and the result is false.
    static bool ResetPlayerData(bool deleteAll);
    // Start-up bookkeeping after LoadPlayerData: device, identity on the
    // first start, DefaultName in the current language, the start count;
    // then saves.
    static void Initialize();
    // Initialize's bookkeeping alone, for a start that saves it later.
    static void PrepareStart();
    // A fresh CurrentGame with size - 1 hints and error views.
    static void InitNewGame(int size, int seed, int level);
    // Adds CurrentGame's result (with the hint and error-view penalties) to
    // its size's statistics. Neither saves nor moves LevelPointer. A game
    // whose size is outside 4-9 changes nothing.
    static void PuzzleSolved();
    // Sum of PuzzlesOfTypeCompleted (capped at the int range).
    static int TotalPuzzlesCompleted();

    // Writes the profile enciphered under "PlayerData". False when it could
    // not be enciphered ("Error saving PlayerData" logged) or not stored,
    // and, writing nothing, while writes are refused.
    static bool SavePlayerData();
    // Reads "PlayerData" into the fields. False when it is missing (silent),
    // damaged, or an entry cannot be deciphered or parsed ("Error loading
    // PlayerData"); fields read before the bad entry keep their new values.
    // A profile that the installed keys cannot decipher (more than half of
    // the texts of one list key fail the padding check, none is malformed)
    // was written under other keys: it stays as it is, uncopied, and writes
    // are refused from then on. Any other failure is damage, kept aside as
    // for every list.
    static bool LoadPlayerData();

    // Whether this run writes nothing of the player's data: the profile,
    // the saved game (which then also reads as absent), the solving aids
    // and the copies of unreadable values. Set when the stored profile
    // cannot be deciphered with the installed keys; ResetToDefaults clears it.
    static bool WritesRefused();
    static void SetWritesRefused(bool refused);

    // Every field back to its value at first use (for tests and tools).
    static void ResetToDefaults();

    // The stored list: field names and kinds in index order, the 49 plain
    // texts of the current fields, and reading plain texts into the fields
    // in index order (stops at the first bad entry, whose index it reports;
    // StoredEntryCount when there are too few).
    static const std::vector<StoredField>& StoredFields();
    static std::vector<std::string> StoredEntries();
    static bool ApplyStoredEntries(const std::vector<std::string>& entries, int* failedIndex = nullptr);
};

// A plain value record of one game. BoardInput[x][y] is the number in column
// x, row y (0 = empty); BoardNotes[x * Size + y][k] the note for number k + 1.
// The empty record has no board lists at all. Turns is not stored.
class PlayerData::GameData {
public:
    static constexpr const char* StoreKey = "SaveGame";
    static constexpr const char* UnreadableKey = "SaveGame.unreadable";
    // Fields of the stored list before the board: HintsLeft ... HighscoreGame.
    static constexpr int HeaderEntryCount = 7;
    // Fields of the stored list after the board: HintsUsed, ErrorViewsUsed.
    static constexpr int UsedEntryCount = 2;

    int HintsLeft = 0;
    int ErrorViewsLeft = 0;
    Duration TimeSinceStart;
    int Size = 0;
    int Seed = 0;
    int Level = 0;
    int Turns = 0;
    bool HighscoreGame = false;
    int HintsUsed = 0;
    int ErrorViewsUsed = 0;
    std::vector<std::vector<int>> BoardInput;
    std::vector<std::vector<bool>> BoardNotes;

    GameData() = default;
    // A new game: hintsAndErrorViews of each, empty board and notes.
    GameData(int size, int seed, int level, int hintsAndErrorViews);

    // Writes this record enciphered under "SaveGame" (7 + n + n * n + 2 texts:
    // the header, the board, then HintsUsed and ErrorViewsUsed).
    // False, writing nothing, when the record has no board of its size
    // (or a size outside 4-9), cannot be enciphered or is not stored, or
    // while writes are refused.
    bool Save() const;
    // Reads "SaveGame" into this record. The board lists are emptied first
    // and stay empty unless the whole game was read. False when missing or
    // damaged, when the size lies outside 4-9, or when an entry is too short
    // for the size; the damaged value is kept under "SaveGame.unreadable".
    // A record stored before the aids used were kept ends with the board and
    // reads with none used.
    bool Load();
    // False while writes are refused: the stored game belongs to the profile
    // that cannot be read.
    static bool DoesSaveGameExist();
    // Removes "SaveGame"; false when the store could not or writes are
    // refused.
    static bool DeleteSaveGame();

    // The stored list as plain texts, or nothing when the record cannot be
    // saved (see Save).
    std::optional<std::vector<std::string>> StoredEntries() const;
    // Reads plain texts into this record as Load does after deciphering;
    // failedIndex gets the first bad entry (the count needed when short).
    bool ApplyStoredEntries(const std::vector<std::string>& entries, int* failedIndex = nullptr);
    // Names of the stored fields: the seven header fields, then "BoardInput"
    // (Size texts) and "BoardNotes" (Size * Size texts), then the two fields
    // of the aids used, which an older record lacks.
    static const std::vector<StoredField>& StoredHeaderFields();
    static const std::vector<StoredField>& StoredUsedFields();

    bool operator==(const GameData&) const = default;
};

using GameData = PlayerData::GameData;
