#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Files the player hands to the game or takes from it by hand, where the
// platform offers that: the browser's downloads and its file picker.
// Class-wide; with none installed (the desktop build) Current() is null and
// the screens offer no such buttons. Tests install their own.
class FileExchange {
public:
    // A file the player chose: its name and bytes (at most the limit asked
    // for and one more, so that a longer file can be told), or, when it could
    // not be read, the reason.
    struct Chosen {
        std::string name;
        std::string bytes;
        std::string error;
    };
    using ChosenAction = std::function<void(const Chosen&)>;

    virtual ~FileExchange() = default;

    // Gives text to the player as a file called name, of the MIME type mime
    // (the browser's download). False, with the reason, when it could not.
    virtual bool Offer(const std::string& name, const std::string& mime, const std::string& text,
                       std::string& error) = 0;
    // Asks the player for a file of the types accept names (".json,
    // application/json"); once one is chosen, done runs on the main loop
    // with it. A player who cancels gets nothing, and done never runs.
    virtual void Choose(const std::string& accept, std::size_t limit, ChosenAction done) = 0;

    static FileExchange* Current() { return current.get(); }
    // Installs exchange; null removes the one installed.
    static void Install(std::shared_ptr<FileExchange> exchange) { current = std::move(exchange); }

private:
    static std::shared_ptr<FileExchange> current;
};
