#include "core/services/PreferenceStore.h"

bool PreferenceStore::Batch(const std::function<bool()>& change) {
    if (groupDepth > 0) {
        // Inside a group: joins it, and its failure fails the outer group.
        ++groupDepth;
        bool ok = false;
        try {
            ok = change();
        } catch (...) {
            --groupDepth;
            groupFailed = true;
            throw;
        }
        --groupDepth;
        if (!ok) groupFailed = true;
        return ok;
    }
    if (!BeginGroup()) return false;
    groupDepth = 1;
    groupFailed = false;
    bool ok = false;
    try {
        ok = change();
    } catch (...) {
        groupDepth = 0;
        RollBackGroup();
        throw;
    }
    groupDepth = 0;
    if (ok && !groupFailed && CommitGroup()) return true;
    RollBackGroup();
    return false;
}
