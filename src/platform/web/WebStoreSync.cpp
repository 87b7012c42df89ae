#include "platform/web/WebStoreSync.h"

#include <emscripten.h>

#include <cstdlib>

namespace {
// clang-format off
// "" when the files are kept, else "full:" or "error:" and the reason (the
// writes under way are counted in Module.zemraSync.pending). The folder's
// files that differ from IndexedDB's copy (by time) are written and the ones
// gone are deleted in one read-write transaction, whose end is the answer:
// it completes whole or aborts whole (a full quota aborts it at its commit,
// a refused write aborts it with its error). IDBFS's own syncfs is not used:
// it reads its errors from the wrong object and waits for no abort, so a
// refused write never answered, and it lets a refused write go while
// committing the others. A file changed twice in one millisecond keeps its
// time, which the comparison reads: its time moves on by one so that it is
// written.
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
    var mount = FS.lookupPath(folder).node.mount;
    var answer = await new Promise(function(resolve) {
        var answered = false;
        function refused(error) {
            if (answered) return;
            answered = true;
            var text = String(error && (error.name || error.message) || error);
            resolve((/Quota/i.test(text) ? 'full:' : 'error:') + text);
        }
        IDBFS.getLocalSet(mount, function(error, local) {
            if (error) return refused(error);
            IDBFS.getDB(mount.mountpoint, function(error, db) {
                if (error) return refused(error);
                var transaction;
                var failure = null;
                try {
                    transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
                } catch (error) {
                    // A connection that cannot write (closed by the browser)
                    // is opened anew by the next write.
                    delete IDBFS.dbs[mount.mountpoint];
                    return refused(error);
                }
                transaction.oncomplete = function() {
                    answered = true;
                    resolve("");
                };
                transaction.onabort = function() {
                    refused(failure || transaction.error || 'the transaction was aborted');
                };
                var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
                var kept = {};
                store.index('timestamp').openKeyCursor().onsuccess = function(event) {
                    var cursor = event.target.result;
                    if (cursor) {
                        kept[cursor.primaryKey] = cursor.key.getTime();
                        return cursor.continue();
                    }
                    try {
                        Object.keys(local.entries).sort().forEach(function(path) {
                            if (kept[path] === local.entries[path]['timestamp'].getTime()) return;
                            IDBFS.loadLocalEntry(path, function(error, entry) {
                                if (error) throw error;
                                store.put(entry, path);
                            });
                        });
                        Object.keys(kept).sort().reverse().forEach(function(path) {
                            if (!local.entries[path]) store.delete(path);
                        });
                    } catch (error) {
                        failure = error;
                        transaction.abort();
                    }
                };
            });
        });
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
