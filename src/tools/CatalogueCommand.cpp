// zemra-puzzle catalogue: writes the two seed resources of one size, the
// main list and the bonus list, each graded easiest first.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "CatalogueBuilder.h"
#include "CommandRegistry.h"
#include "ProgressBar.h"
#include "ToolArgs.h"

namespace ZemraTool {

namespace {

constexpr std::int64_t kDefaultMain = 92;
constexpr std::int64_t kDefaultBonus = 28;
constexpr std::int64_t kMaxCount = 100000;

std::vector<CatalogueBuilder::Entry> TakeList(CatalogueBuilder& builder, int count,
                                              const std::string& label) {
    // Redrawn when a puzzle is found and every 64 seeds tried.
    ProgressBar bar(label, ProgressBar::Ending::KeepWhenDone);
    int lastFound = -1;
    const auto update = [&](int found, int wanted, std::int64_t tried) {
        if (found == lastFound && tried % 64 != 0) return;
        lastFound = found;
        bar.Draw(found, wanted,
                 std::to_string(found) + "/" + std::to_string(wanted) + " puzzles, " + std::to_string(tried) +
                     " seeds tried");
    };
    update(0, count, builder.Tried());
    auto list = builder.Take(count, update);
    CatalogueBuilder::Grade(list);
    return list;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.close();
    if (!out) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

// Both files appear together or not at all: each is written beside its
// target first and moved into place once both are complete.
void WriteBoth(const std::string& firstPath, const std::string& firstText, const std::string& secondPath,
               const std::string& secondText) {
    const std::string firstTemp = firstPath + ".part", secondTemp = secondPath + ".part";
    try {
        WriteFile(firstTemp, firstText);
        WriteFile(secondTemp, secondText);
    } catch (...) {
        std::remove(firstTemp.c_str());
        std::remove(secondTemp.c_str());
        throw;
    }
    if (std::rename(firstTemp.c_str(), firstPath.c_str()) != 0 ||
        std::rename(secondTemp.c_str(), secondPath.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(firstTemp.c_str());
        std::remove(secondTemp.c_str());
        throw std::runtime_error("cannot write " + firstPath + " and " + secondPath + ": " + reason);
    }
}

int Run(const Args& input) {
    Args args = input;
    const auto mainText = TakeValue(args, "--main");
    const auto bonusText = TakeValue(args, "--bonus");
    const auto fromText = TakeValue(args, "--from");
    const auto outText = TakeValue(args, "--out");
    RejectOptions(args);
    ExpectCount(args, 1, "catalogue");
    const int size = ParseSize(args[0]);
    const auto mainCount =
        static_cast<int>(mainText ? ParseInteger(*mainText, "--main", 1, kMaxCount) : kDefaultMain);
    const auto bonusCount =
        static_cast<int>(bonusText ? ParseInteger(*bonusText, "--bonus", 0, kMaxCount) : kDefaultBonus);
    const std::int64_t from =
        fromText ? ParseInteger(*fromText, "--from", CatalogueBuilder::FirstSeed, CatalogueBuilder::LastSeed)
                 : CatalogueBuilder::FirstSeed;
    const std::string folder = outText ? *outText : ".";
    if (folder.empty()) throw UsageError("--out needs a folder");

    const std::string name = std::to_string(size) + "x" + std::to_string(size) + "seeds";
    CatalogueBuilder builder(size, from);
    const auto mainList = TakeList(builder, mainCount, name);
    const auto bonusList = TakeList(builder, bonusCount, name + "_bonus_2019");

    const std::string mainPath = folder + "/" + name + ".txt";
    const std::string bonusPath = folder + "/" + name + "_bonus_2019.txt";
    WriteBoth(mainPath, CatalogueBuilder::ResourceText(mainList), bonusPath,
              CatalogueBuilder::ResourceText(bonusList));
    std::printf("%s: %d seeds, %s: %d seeds; seeds %lld to %lld, %lld tried\n", mainPath.c_str(), mainCount,
                bonusPath.c_str(), bonusCount, static_cast<long long>(from),
                static_cast<long long>(builder.LastTried()), static_cast<long long>(builder.Tried()));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

const RegisterCommand registration(
    "catalogue", {"catalogue SIZE [--main COUNT] [--bonus COUNT] [--from SEED] [--out DIR]"}, Run);

}  // namespace

}  // namespace ZemraTool
