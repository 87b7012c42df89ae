#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CommandRegistry.h"
#include "core/puzzle/BoardSize.h"

namespace CLI {
class Option;
}

// Argument helpers shared by the zemra-puzzle commands. The parsing ones
// throw UsageError with a one-line message.
namespace ZemraTool {

// A puzzle size, 4 to 9.
BoardSize ParseSize(std::string_view text);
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
// Reads the positional arguments of such a command ("SIZE SEED", or
// "SIZE FROM TO" with --seeds) and checks their count; args[0] is the
// size. `command` names the command in messages.
SeedRange SeedsOf(const Args& args, bool range, std::string_view command);

// Declares "--name VALUE" on a command: `into` holds the value as given
// after the parse and stays nullopt when the option is absent. `into` must
// outlive the parse. Returns the option (a second one throws "given twice"
// unless its policy is changed).
CLI::Option* AddValue(CLI::App& command, const std::string& name, const std::string& valueName,
                      const std::string& description, std::optional<std::string>& into);

// Throws unless args holds exactly `count` entries.
void ExpectCount(const Args& args, std::size_t count, std::string_view command);

}  // namespace ZemraTool
