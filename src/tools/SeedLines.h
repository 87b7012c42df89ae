#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/JsonWriter.h"
#include "ToolArgs.h"

namespace ZemraTool {

// Writes one JSON object line per seed of a command that takes "SIZE SEED"
// or "SIZE --seeds FROM TO": {"size":…,"seed":…, then what `fields` adds}.
// Lines go out in blocks, or one by one under the shared progress bar
// (named `label`) while a range runs. Returns the exit status: 1 when
// standard output could not be written.
int WriteSeedLines(const std::string& label, int size, const SeedRange& seeds,
                   const std::function<void(std::int32_t seed, JsonWriter& writer)>& fields);

}  // namespace ZemraTool
