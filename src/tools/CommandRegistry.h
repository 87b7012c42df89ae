#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

// The commands of zemra-puzzle. Each command lives in its own source file
// in this folder and registers itself with a static RegisterCommand object.
// A command declares its options on its CLI11 subcommand and gets its
// positional arguments, in order, when it runs:
//
//     namespace {
//     CommandFunction Setup(CLI::App& command) {
//         auto flag = std::make_shared<bool>(false);
//         command.add_flag("--flag", *flag, "what it does");
//         return [flag](const Args& positionals) { ... return 0; };
//     }
//     const RegisterCommand reg({.name = "name", .summary = "one line",
//                                .usage = {"name SIZE SEED [--flag]"}, .setup = Setup});
//     }
//
// The usage text is built from the registered usage lines. A command throws
// UsageError for bad arguments (one line, followed by a line naming the
// command's --help, exit status 2); any other exception is a failure
// (message, exit status 1).
namespace ZemraTool {

using Args = std::vector<std::string>;
using CommandFunction = std::function<int(const Args& args)>;
// Declares the command's options on `command` and returns what runs it.
using CommandSetup = std::function<CommandFunction(CLI::App& command)>;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string name = {};
    // One line for the list of commands in --help.
    std::string summary = {};
    // Synopsis lines without the program name, e.g. "show SIZE SEED [--solution]".
    std::vector<std::string> usage = {};
    CommandSetup setup = {};
    // Lines that explain the command's arguments, printed after all
    // synopses ("solve CODE is ...").
    std::vector<std::string> notes = {};
};

class CommandRegistry {
public:
    static CommandRegistry& Instance();

    // Throws std::logic_error for a name registered twice or a command
    // without a setup.
    void Add(Command command);
    // nullptr for an unknown name.
    const Command* Find(std::string_view name) const;
    // The commands in name order.
    std::vector<const Command*> All() const;
    // "usage:" and one line per synopsis, with the argument notes.
    std::string Usage(std::string_view program) const;
    // "usage:" and the synopses and notes of one command.
    static std::string CommandUsage(const Command& command, std::string_view program);

    // Parses the whole command line and runs the command it names; returns
    // the exit status (0 after --help and --version, 2 for bad arguments,
    // 1 for a failure, else the command's own).
    int Main(int argc, const char* const* argv, std::string_view program) const;

private:
    std::vector<Command> commands;
};

struct RegisterCommand {
    explicit RegisterCommand(Command command);
};

}  // namespace ZemraTool
