#include "CommandRegistry.h"

#include <algorithm>

namespace ZemraTool {

CommandRegistry& CommandRegistry::Instance() {
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::Add(Command command) {
    if (Find(command.name) != nullptr) throw std::logic_error("command registered twice: " + command.name);
    commands.push_back(std::move(command));
}

const Command* CommandRegistry::Find(std::string_view name) const {
    for (const auto& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<const Command*> CommandRegistry::All() const {
    std::vector<const Command*> all;
    for (const auto& command : commands) all.push_back(&command);
    std::sort(all.begin(), all.end(), [](const Command* a, const Command* b) { return a->name < b->name; });
    return all;
}

std::string CommandRegistry::Usage(std::string_view program) const {
    std::string text = "usage:\n";
    for (const Command* command : All())
        for (const auto& line : command->usage) text.append("  ").append(program).append(" ").append(line) += '\n';
    text.append("  ").append(program).append(" --help | --version\n");
    for (const Command* command : All())
        for (const auto& line : command->notes) text.append(line) += '\n';
    text +=
        "SIZE is 4 to 9. SEED is a 32-bit integer, -2147483648 to 4294967295; seeds from\n"
        "2147483648 on wrap to the negative seeds (4294967295 is -1).\n";
    return text;
}

RegisterCommand::RegisterCommand(std::string name, std::vector<std::string> usage, CommandFunction run,
                                 std::vector<std::string> notes) {
    CommandRegistry::Instance().Add(Command{std::move(name), std::move(usage), std::move(run), std::move(notes)});
}

}  // namespace ZemraTool
