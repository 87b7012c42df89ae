/*
 * Turns command-line text into checked sizes, seeds and integers, and reports bad input as a
 * UsageError that quotes the offending text. Integers and sizes go through one strict decimal
 * reader, while seeds use SeedText's rules; the callers then apply their own range. Seeds are kept
 * as written in 64 bits and wrapped to 32 bits only by ParseSeed, which lets ranges be compared in
 * the order the user typed them. The count of positional arguments has to be checked before they
 * are indexed, as SeedsOf does.
 */
#include "ToolArgs.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "core/util/SeedText.h"

namespace ZemraTool {

namespace {

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Succeeds only if the whole text is one number: "12x" leaves a rest, and empty text or a value
// beyond 64 bits gives an error code.
bool ParseDecimal(std::string_view text, std::int64_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes no plus sign, so it is removed by hand. The digit check then stops
        // "+-5" from being read as -5.
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::int64_t ParseInteger(std::string_view text, std::string_view what, std::int64_t lo, std::int64_t hi) {
    std::int64_t value = 0;
    // The parse comes first, so value is compared with the inclusive limits only when it was
    // really read.
    if (!ParseDecimal(text, value) || value < lo || value > hi)
        throw UsageError(std::string(what) + " must be an integer from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + ", not " + Quote(text));
    return value;
}

BoardSize ParseSize(std::string_view text) {
    std::int64_t value = 0;
    // Text that isn't a number and a number that isn't a size both end as nullopt, so they share
    // one message.
    const std::optional<BoardSize> size =
        ParseDecimal(text, value) ? BoardSize::FromInt(value) : std::nullopt;
    if (!size) throw UsageError("size must be 4 to 9, not " + Quote(text));
    return *size;
}

std::int64_t ParseSeedNumber(std::string_view text) {
    const std::optional<std::int64_t> value = SeedText::ParseNumber(text);
    if (!value)
        throw UsageError(std::string("seed must be a 32-bit integer (") + SeedText::RangeText + "), not " +
                         Quote(text));
    return *value;
}

std::int32_t ParseSeed(std::string_view text) {
    return SeedText::Wrap(ParseSeedNumber(text));
}

SeedRange SeedsOf(const Args& args, bool range, std::string_view command) {
    SeedRange seeds;
    seeds.range = range;
    const std::string name(command);
    if (seeds.range) {
        ExpectCount(args, 3, name + " --seeds");
        seeds.from = ParseSeedNumber(args[1]);
        seeds.to = ParseSeedNumber(args[2]);
        // Compares the numbers as written, before any wrap: 2147483647 to 2147483648 is a valid
        // range although the second one wraps to -2147483648. FROM equal to TO is allowed.
        if (seeds.from > seeds.to) throw UsageError(name + " --seeds: FROM must not be greater than TO");
    } else {
        ExpectCount(args, 2, name);
        seeds.from = seeds.to = ParseSeedNumber(args[1]);
    }
    return seeds;
}

CLI::Option* AddValue(CLI::App& command, const std::string& name, const std::string& valueName,
                      const std::string& description, std::optional<std::string>& into) {
    // Captures a reference to the caller's optional, and the parse writes through it later.
    const auto store = [&into](const std::string& value) { into = value; };
    return command.add_option_function<std::string>(name, store, description)->type_name(valueName);
}

void ExpectCount(const Args& args, std::size_t count, std::string_view command) {
    if (args.size() < count) throw UsageError(std::string(command) + ": missing arguments");
    // args[count] is the first argument too many: with a count of 2 and three arguments, args[2]
    // is quoted.
    if (args.size() > count)
        throw UsageError(std::string(command) + ": unexpected argument " + Quote(args[count]));
}

}  // namespace ZemraTool
