// The registry of zemra-puzzle's commands and the parse of its command line
// with CLI11: one subcommand per command, our usage lines at the head of
// every --help, and CLI11's errors turned into the one-line messages of
// ToolArgs, each followed by a line that points to the help.
#include "CommandRegistry.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace ZemraTool {

namespace {

// Collects the commands that register themselves during static initialization, then gives each one
// a CLI11 subcommand when Main runs. Main calls every command's setup, parses, deals with help,
// version and errors, and only then runs the one command that was named. Unknown words are let
// through the parser on purpose and refused afterwards, so that the messages are worded here. Bad
// arguments end with the usage on stderr and status 2, other exceptions with status 1.
constexpr const char* kDescription =
    "Generates, shows, solves, grades and prints the puzzles of Zemra, builds the level lists and\n"
    "reads and writes the player's saved data.";

// CLI11's help with our synopses in place of its own usage line.
class ToolFormatter : public CLI::Formatter {
public:
    // Holds the registry by reference, so the registry must outlive the formatter.
    ToolFormatter(const CommandRegistry& registry, std::string program)
        : registry(registry), program(std::move(program)) {}

    // The synopses first, then what the program or command does.
    std::string make_usage(const CLI::App* app, std::string) const override {
        // Only the top-level app has no parent; it gets the synopses of all commands, a subcommand
        // just its own.
        const Command* command = app->get_parent() != nullptr ? registry.Find(app->get_name()) : nullptr;
        std::string text =
            command != nullptr ? CommandRegistry::CommandUsage(*command, program) : registry.Usage(program);
        if (!app->get_description().empty()) text.append("\n").append(app->get_description()) += '\n';
        return text;
    }
    // Empty because make_usage already appends the description; returning it here would print it
    // twice.
    std::string make_description(const CLI::App*) const override { return {}; }

private:
    const CommandRegistry& registry;
    std::string program;
};

// Our wording for the errors CLI11 finds itself: a value missing after an
// option, an option given twice.
std::string MessageOf(const CLI::ParseError& error) {
    // CLI11 puts the option's name before the first ": ", so a text that starts with "--limit: "
    // and contains " missing" becomes "--limit needs a value". Texts of another shape pass through
    // unchanged.
    const std::string text = error.what();
    const std::size_t colon = text.find(": ");
    if (error.get_name() == "ArgumentMismatch" && colon != std::string::npos) {
        const std::string option = text.substr(0, colon);
        if (text.find(" missing", colon) != std::string::npos) return option + " needs a value";
        if (text.find("At Most", colon) != std::string::npos) return option + " given twice";
    }
    return text;
}

// Whether an argument is an option (starts with "-" and is not a number).
bool IsOption(std::string_view arg) {
    if (arg.size() < 2 || arg.front() != '-') return false;
    return !(arg[1] >= '0' && arg[1] <= '9');
}

// The one-line error and, instead of the whole usage, where the help is:
// the command's own when the error lies in its arguments.
int UsageFailure(std::string_view program, const std::string& message, const std::string& command = {}) {
    const std::string name(program);
    if (command.empty())
        std::fprintf(stderr, "%s: %s\nRun '%s --help' for the commands.\n", name.c_str(), message.c_str(),
                     name.c_str());
    else
        std::fprintf(stderr, "%s: %s\nRun '%s %s --help' for its arguments.\n", name.c_str(), message.c_str(),
                     name.c_str(), command.c_str());
    return 2;
}

int RunGuarded(std::string_view program, const std::string& command, const CommandFunction& run, const Args& args) {
    try {
        return run(args);
    } catch (const UsageError& error) {
        return UsageFailure(program, error.what(), command);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", std::string(program).c_str(), error.what());
        return 1;
    }
}

}  // namespace

// Created on first use, because the RegisterCommand objects of different source files are
// initialized in no fixed order and each needs the registry to exist.
CommandRegistry& CommandRegistry::Instance() {
    static CommandRegistry registry;
    return registry;
}

// Normally reached from static initializers, where an exception cannot be caught by main: a
// duplicate name or an empty setup ends the program at start, whichever command was asked for.
void CommandRegistry::Add(Command command) {
    if (Find(command.name) != nullptr) throw std::logic_error("command registered twice: " + command.name);
    if (!command.setup) throw std::logic_error("command " + command.name + " needs a setup function");
    commands.push_back(std::move(command));
}

// The pointer leads into the vector, so a later Add may invalidate it; the same goes for the
// pointers from All.
const Command* CommandRegistry::Find(std::string_view name) const {
    for (const auto& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<const Command*> CommandRegistry::All() const {
    std::vector<const Command*> all;
    for (const auto& command : commands) all.push_back(&command);
    // Registration order depends on how the program is linked; sorting by the unique names makes
    // the help the same in every build.
    std::sort(all.begin(), all.end(), [](const Command* a, const Command* b) { return a->name < b->name; });
    return all;
}

std::string CommandRegistry::Usage(std::string_view program) const {
    std::string text = "usage:\n";
    for (const Command* command : All())
        for (const auto& line : command->usage) text.append("  ").append(program).append(" ").append(line) += '\n';
    text.append("  ").append(program).append(" --help | --version\n");
    text.append("  ").append(program).append(" COMMAND --help\n");
    for (const Command* command : All())
        for (const auto& line : command->notes) text.append(line) += '\n';
    text +=
        "SIZE is 4 to 9. SEED is a 32-bit integer, -2147483648 to 4294967295; seeds from\n"
        "2147483648 on wrap to the negative seeds (4294967295 is -1).\n";
    return text;
}

std::string CommandRegistry::CommandUsage(const Command& command, std::string_view program) {
    std::string text = "usage:\n";
    for (const auto& line : command.usage) text.append("  ").append(program).append(" ").append(line) += '\n';
    for (const auto& line : command.notes) text.append(line) += '\n';
    return text;
}

int CommandRegistry::Main(int argc, const char* const* argv, std::string_view program) const {
    const std::string name(program);
    CLI::App app(kDescription, name);
    auto formatter = std::make_shared<ToolFormatter>(*this, name);
    formatter->label("Subcommands", "Commands");
    app.formatter(formatter);
    app.set_help_flag("--help,-h", "print this help and exit (COMMAND --help: the help of one command)");
    app.set_version_flag("--version", name + " " + ZEMRA_VERSION, "print the version and exit");
    app.allow_extras();
    app.require_subcommand(0, 1);

    struct Parsed {
        CLI::App* app;
        CommandFunction run;
        std::shared_ptr<Args> positionals;
    };
    std::vector<Parsed> parsed;
    for (const Command* command : All()) {
        CLI::App* sub = app.add_subcommand(command->name, command->summary);
        sub->allow_extras();
        sub->set_help_flag("--help,-h", "print this help and exit");
        // Every word that is no option, negative numbers included, in order.
        auto positionals = std::make_shared<Args>();
        sub->add_option("arguments", *positionals)->group("");
        parsed.push_back({sub, command->setup(*sub), positionals});
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const CLI::CallForVersion& version) {
        std::printf("%s\n", version.what());
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // The command being read when CLI11 stopped, if any.
        const auto within = std::find_if(parsed.begin(), parsed.end(), [](const Parsed& p) { return p.app->parsed(); });
        return UsageFailure(program, MessageOf(error), within != parsed.end() ? within->app->get_name() : "");
    }
    const std::vector<std::string> unknown = app.remaining();
    if (!unknown.empty())
        return UsageFailure(program,
                            (IsOption(unknown[0]) ? "unknown option '" : "unknown command '") + unknown[0] + "'");
    for (const Parsed& command : parsed) {
        if (!command.app->parsed()) continue;
        const std::string commandName = command.app->get_name();
        const std::vector<std::string> extra = command.app->remaining();
        if (!extra.empty()) return UsageFailure(program, "unknown option '" + extra[0] + "'", commandName);
        return RunGuarded(program, commandName, command.run, *command.positionals);
    }
    return UsageFailure(program, "no command given");
}

RegisterCommand::RegisterCommand(Command command) {
    CommandRegistry::Instance().Add(std::move(command));
}

}  // namespace ZemraTool
