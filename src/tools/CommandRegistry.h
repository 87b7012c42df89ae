#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The commands of zemra-puzzle. Each command lives in its own source file
// in this folder and registers itself with a static RegisterCommand object:
//
//     namespace {
//     int Run(const ZemraTool::Args& args) { ... return 0; }
//     const ZemraTool::RegisterCommand reg("name", {"name SIZE SEED [--flag]"}, Run);
//     }
//
// The usage text is built from the registered usage lines. A command throws
// UsageError for bad arguments (one line, printed with the usage, exit
// status 2); any other exception is a failure (message, exit status 1).
namespace ZemraTool {

using Args = std::vector<std::string>;
using CommandFunction = std::function<int(const Args& args)>;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string name;
    // Synopsis lines without the program name, e.g. "show SIZE SEED [--solution]".
    std::vector<std::string> usage;
    CommandFunction run;
    // Lines that explain the command's arguments, printed after all
    // synopses ("solve CODE is ...").
    std::vector<std::string> notes;
};

class CommandRegistry {
public:
    static CommandRegistry& Instance();

    // Throws std::logic_error for a name registered twice.
    void Add(Command command);
    // nullptr for an unknown name.
    const Command* Find(std::string_view name) const;
    // The commands in name order.
    std::vector<const Command*> All() const;
    // "usage:" and one line per synopsis, with the argument notes.
    std::string Usage(std::string_view program) const;

private:
    std::vector<Command> commands;
};

struct RegisterCommand {
    RegisterCommand(std::string name, std::vector<std::string> usage, CommandFunction run,
                    std::vector<std::string> notes = {});
};

}  // namespace ZemraTool
