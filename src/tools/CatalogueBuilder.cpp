#include "CatalogueBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "core/puzzle/ZemraGenerator.h"
#include "core/solver/SolutionCounter.h"

namespace ZemraTool {

namespace {

// The solution, the cage-id map and each cage's kind and total: two seeds
// with equal keys show the player the same puzzle.
std::string PuzzleKey(const Zemra::Problem& problem) {
    std::string key;
    for (int v : problem.GetSolution()) key += static_cast<char>('0' + v);
    for (int id : problem.GetGrid()) key += std::to_string(id) + ",";
    for (const auto& cage : problem.GetCages())
        key += std::to_string(static_cast<int>(cage->Kind())) + ":" + std::to_string(cage->GetTotal()) + ";";
    return key;
}

}  // namespace

CatalogueBuilder::CatalogueBuilder(int size, std::int64_t from) : size(size), next(from) {
    if (size < 4 || size > 9) throw std::invalid_argument("catalogue size must be 4 to 9");
    if (from < FirstSeed || from > LastSeed)
        throw std::invalid_argument("the first seed must be " + std::to_string(FirstSeed) + " to " +
                                    std::to_string(LastSeed));
}

std::vector<CatalogueBuilder::Entry> CatalogueBuilder::Take(int count, const Progress& progress) {
    std::vector<Entry> list;
    while (static_cast<int>(list.size()) < count) {
        if (next > LastSeed) throw std::runtime_error("ran out of seeds below 2^31");
        const auto seed = static_cast<std::int32_t>(next);
        lastTried = next;
        next = (next | 1) + 1;  // the other seed of the pair names the same puzzle
        ++tried;
        const Zemra::ZemraGenerator generator(size, seed);
        const Zemra::Problem& problem = *generator.Problem();
        const auto counted = Zemra::SolutionCounter(problem).Count(2);
        if (counted.solutions == 1 && counted.complete && taken.insert(PuzzleKey(problem)).second)
            list.push_back(Entry{seed, Zemra::DifficultyGrader(problem).Run(), 0});
        if (progress) progress(static_cast<int>(list.size()), count, tried);
    }
    return list;
}

void CatalogueBuilder::Grade(std::vector<Entry>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.grade.EasierThan(b.grade); });
    const std::size_t count = list.size();
    for (std::size_t rank = 0; rank < count; ++rank)
        list[rank].digit = 9 - static_cast<int>(rank * 9 / count);
}

std::string CatalogueBuilder::ResourceText(const std::vector<Entry>& list) {
    std::string text;
    for (const Entry& entry : list)
        text += std::to_string(entry.seed) + " " + std::to_string(entry.digit) + "\n";
    return text;
}

}  // namespace ZemraTool
