#pragma once

#include "platform/services/FileExchange.h"

// The browser's side of FileExchange: a download of a file the page makes
// from the text, and the page's file picker, whose file is read in the page
// and handed to the game on its main loop.
class WebFileExchange : public FileExchange {
public:
    bool Offer(const std::string& name, const std::string& mime, const std::string& text,
               std::string& error) override;
    void Choose(const std::string& accept, std::size_t limit, ChosenAction done) override;
};
