/*
 * Turns the numbers of a seed range, in rising order, into JSON lines gathered in one string,
 * which goes to standard output when it nears 64 KiB, or after each line while the progress bar
 * shows.
 */
#include "SeedLines.h"

#include <cstdio>

#include "ProgressBar.h"
#include "core/util/SeedText.h"

namespace ZemraTool {

namespace {

bool Flush(std::string& out) {
    const bool written =
        std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    out.clear();
    return written;
}

}  // namespace

int WriteSeedLines(const std::string& label, int size, const SeedRange& seeds,
                   const std::function<void(std::int32_t seed, JsonWriter& writer)>& fields) {
    const std::int64_t total = seeds.range ? seeds.to - seeds.from + 1 : 0;
    ProgressBar progress(label, ProgressBar::Ending::EraseWhenDone);
    const auto draw = [&](std::int64_t done) {
        progress.Draw(done, total, std::to_string(done) + "/" + std::to_string(total) + " seeds");
    };
    if (seeds.range) draw(0);
    std::string out;
    // The counter is 64 bits wide because the bounds are numbers as written: a range from
    // 2147483647 to 2147483648 runs on without a break, though the second one wraps to seed
    // -2147483648.
    for (std::int64_t number = seeds.from; number <= seeds.to; ++number) {
        const std::int32_t seed = SeedText::Wrap(number);
        JsonWriter writer(out);
        writer.BeginObject().Key("size").Value(size).Key("seed").Value(static_cast<std::int64_t>(seed));
        fields(seed, writer);
        writer.EndObject();
        out += '\n';
        // Line by line under the bar; in blocks otherwise.
        if (progress.Shown() || out.size() > (1 << 16) - 256) {
            progress.Clear();
            if (!Flush(out)) return 1;
        }
        if (seeds.range) draw(number - seeds.from + 1);
    }
    progress.Clear();
    return Flush(out) ? 0 : 1;
}

}  // namespace ZemraTool
