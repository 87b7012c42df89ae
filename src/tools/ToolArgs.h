#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CommandRegistry.h"

// Argument helpers shared by the zemra-puzzle commands. All of them throw
// UsageError with a one-line message.
namespace ZemraTool {

// A puzzle size, 4 to 9.
int ParseSize(std::string_view text);
// A seed: a decimal 32-bit integer, -2147483648 .. 4294967295. Values of
// 2^31 and more are taken as unsigned and wrap to the signed seed they
// share their bits with (so 4294967295 is the seed -1).
std::int32_t ParseSeed(std::string_view text);
// The same range check, without the wrap: the number as written.
std::int64_t ParseSeedNumber(std::string_view text);
// A decimal integer in lo..hi; `what` names it in the message.
std::int64_t ParseInteger(std::string_view text, std::string_view what, std::int64_t lo, std::int64_t hi);

// The seeds of a command that takes "SIZE SEED" or "SIZE --seeds FROM TO":
// the numbers as written (from == to for one seed).
struct SeedRange {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool range = false;  // --seeds was given
};
// Takes --seeds from args, rejects any other option left and checks the
// count; args[0] is then the size. `command` names the command in messages.
SeedRange TakeSeeds(Args& args, std::string_view command);

// Whether an argument is an option (starts with "-" and is not a number).
bool IsOption(std::string_view arg);
// Removes every occurrence of the flag from args; true when there was one.
bool TakeFlag(Args& args, std::string_view flag);
// Removes "option VALUE" from args and returns VALUE; nullopt when the
// option is absent. Throws when the value is missing or the option repeats.
std::optional<std::string> TakeValue(Args& args, std::string_view option);
// Throws for the first option left in args ("unknown option '--x'").
void RejectOptions(const Args& args);
// Throws unless args holds exactly `count` entries.
void ExpectCount(const Args& args, std::size_t count, std::string_view command);

}  // namespace ZemraTool
