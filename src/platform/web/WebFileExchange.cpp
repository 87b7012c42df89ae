#include "platform/web/WebFileExchange.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "core/services/MainThread.h"

namespace {

// The picker's one answer to wait for: a new Choose replaces it.
FileExchange::ChosenAction& Waiting() {
    static FileExchange::ChosenAction action;
    return action;
}

// clang-format off
// "" when the page started the download, else why not.
EM_JS(char*, StartDownload, (const char* name, const char* mime, const char* text, int size), {
    try {
        var bytes = HEAPU8.slice(text, text + size);
        var url = URL.createObjectURL(new Blob([bytes], {type: UTF8ToString(mime)}));
        var link = document.createElement('a');
        link.href = url;
        link.download = UTF8ToString(name);
        link.style.display = 'none';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
        return 0;
    } catch (error) {
        return allocateUTF8(String(error && error.message || error));
    }
});

// Opens the page's file picker; the chosen file's first limit + 1 bytes, or
// the reason it could not be read, go to ZemraWebFileChosen.
EM_JS(void, OpenPicker, (const char* accept, int limit), {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = UTF8ToString(accept);
    input.style.display = 'none';
    var answer = function(name, bytes, error) {
        var namePointer = allocateUTF8(name);
        var errorPointer = allocateUTF8(error);
        var bytesPointer = _malloc(Math.max(bytes.length, 1));
        HEAPU8.set(bytes, bytesPointer);
        Module['_ZemraWebFileChosen'](namePointer, bytesPointer, bytes.length, errorPointer);
        _free(bytesPointer);
        _free(errorPointer);
        _free(namePointer);
    };
    input.addEventListener('change', function() {
        var file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        file.slice(0, limit + 1).arrayBuffer().then(function(buffer) {
            answer(file.name, new Uint8Array(buffer), "");
        }, function(error) {
            answer(file.name, new Uint8Array(0), String(error && (error.message || error.name) || error));
        });
    });
    input.addEventListener('cancel', function() { input.remove(); });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

}  // namespace

extern "C" {

// The page read the chosen file (or failed to): its answer reaches the game
// on its main loop, as every completion does.
EMSCRIPTEN_KEEPALIVE void ZemraWebFileChosen(const char* name, const unsigned char* bytes, int size,
                                             const char* error) {
    FileExchange::ChosenAction action = std::exchange(Waiting(), nullptr);
    if (!action) return;
    FileExchange::Chosen chosen{name, std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)),
                                error};
    MainThread::Post([action = std::move(action), chosen = std::move(chosen)] { action(chosen); });
}
}

bool WebFileExchange::Offer(const std::string& name, const std::string& mime, const std::string& text,
                            std::string& error) {
    char* refused = StartDownload(name.c_str(), mime.c_str(), text.data(), static_cast<int>(text.size()));
    if (!refused) return true;
    error = refused;
    std::free(refused);
    return false;
}

void WebFileExchange::Choose(const std::string& accept, std::size_t limit, ChosenAction done) {
    Waiting() = std::move(done);
    OpenPicker(accept.c_str(), static_cast<int>(limit));
}
