#include "platform/web/WebStoreSync.h"

#include <emscripten.h>

#include <cstdlib>

namespace {
// clang-format off
// "" when the files are kept, else "full:" or "error:" and the reason (the
// writes under way are counted in Module.zemraSync.pending). An
// error may arrive before the transaction ends; the answer waits for it to
// end either way. A file changed twice in one millisecond keeps its time,
// which IDBFS compares: its time moves on by one so that it is written.
EM_ASYNC_JS(char*, PersistFolder, (const char* folderName), {
    var folder = UTF8ToString(folderName);
    var sync = Module['zemraSync'] = Module['zemraSync'] || {times: {}, pending: 0};
    FS.readdir(folder).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var time = FS.stat(path).mtime.getTime();
        var last = sync.times[path];
        if (last !== undefined && time <= last) time = last + 1;
        FS.utime(path, time, time);
        sync.times[path] = time;
    });
    sync.pending++;
    var answer = await new Promise(function(resolve) {
        try {
            FS.syncfs(false, function(error) {
                if (!error) return resolve("");
                var text = String(error && (error.name || error.message) || error);
                resolve((/Quota/i.test(text) ? 'full:' : 'error:') + text);
            });
        } catch (error) {
            resolve('error:' + error);
        }
    });
    sync.pending--;
    return answer ? allocateUTF8(answer) : 0;
});
// clang-format on

bool waiting = false;
} // namespace

bool WebStoreSync::Waiting() { return waiting; }

std::optional<StoreFailure> WebStoreSync::Persist(const std::string& folder) {
    waiting = true;
    char* answer = PersistFolder(folder.c_str());
    waiting = false;
    if (!answer) return std::nullopt;
    const std::string text = answer;
    std::free(answer);
    const std::size_t colon = text.find(':');
    const StoreFailure::Kind kind =
        text.compare(0, colon, "full") == 0 ? StoreFailure::Kind::DiskFull : StoreFailure::Kind::DiskError;
    return StoreFailure(kind, folder, "the browser did not keep the data: " + text.substr(colon + 1));
}
