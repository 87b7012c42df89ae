// zemra-puzzle: command-line access to the puzzle model. The commands
// register themselves (CommandRegistry.h); this file only dispatches.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandRegistry.h"
#include "ToolArgs.h"

namespace {

constexpr const char* kProgram = "zemra-puzzle";

int UsageFailure(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s", kProgram, message.c_str(),
                 ZemraTool::CommandRegistry::Instance().Usage(kProgram).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto& registry = ZemraTool::CommandRegistry::Instance();
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(registry.Usage(kProgram).c_str(), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", kProgram, ZEMRA_VERSION);
            return 0;
        }
    }
    if (args.empty()) return UsageFailure("no command given");
    const ZemraTool::Command* command = registry.Find(args[0]);
    if (command == nullptr)
        return UsageFailure((ZemraTool::IsOption(args[0]) ? "unknown option '" : "unknown command '") + args[0] + "'");
    args.erase(args.begin());
    try {
        return command->run(args);
    } catch (const ZemraTool::UsageError& error) {
        return UsageFailure(error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
        return 1;
    }
}
