#pragma once

#include <cstdint>
#include <string>

namespace ZemraTool {

// A progress bar on stderr for the long-running commands, drawn only when
// stderr is a terminal so that redirected output stays clean.
//   label [##########....................] note
// When it goes out of scope the bar either stays on its own line
// (KeepWhenDone) or is taken off the line (EraseWhenDone).
class ProgressBar {
public:
    enum class Ending { KeepWhenDone, EraseWhenDone };

    ProgressBar(std::string label, Ending ending);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    bool Shown() const { return shown; }
    // Redraws the bar filled to done/total (full when total is 0).
    void Draw(std::int64_t done, std::int64_t total, const std::string& note);
    // Takes the bar off the line, so that output to the same terminal does
    // not run into it; the next Draw puts it back.
    void Clear();

private:
    std::string label;
    Ending ending;
    bool shown;
    bool drawn = false;
};

}  // namespace ZemraTool
