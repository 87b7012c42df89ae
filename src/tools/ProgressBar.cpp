/*
 * Redraws one terminal line in place: Draw() returns to its start and overwrites it, and the drawn
 * flag tells Clear() and the destructor whether there is anything to finish or erase.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace ZemraTool {

ProgressBar::ProgressBar(std::string label, Ending ending)
    : label(std::move(label)), ending(ending), shown(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    if (!drawn) return;
    if (ending == Ending::KeepWhenDone) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
    } else {
        Clear();
    }
}

void ProgressBar::Draw(std::int64_t done, std::int64_t total, const std::string& note) {
    if (!shown) return;
    constexpr int width = 30;
    // done must lie in 0..total, or a repeat count goes negative. 5 of 20 gives 5 * 30 / 20 = 7
    // marks and 23 dots.
    const int filled = static_cast<int>(total > 0 ? done * width / total : width);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(width - filled), '.');
    std::fprintf(stderr, "\r%s [%s] %s", label.c_str(), bar.c_str(), note.c_str());
    std::fflush(stderr);
    drawn = true;
}

void ProgressBar::Clear() {
    if (!drawn) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn = false;
}

}  // namespace ZemraTool
