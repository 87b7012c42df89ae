#include "core/services/PreferenceStore.h"

bool PreferenceStore::Batch(const std::function<bool()>& change) {
    // A group inside a group joins it, and its failure fails the outer group.
    const bool outermost = groupDepth == 0;
    if (outermost) {
        if (!BeginGroup()) return false;
        groupFailed = false;
    }
    ++groupDepth;
    bool ok = false;
    try {
        ok = change();
    } catch (...) {
        --groupDepth;
        groupFailed = true;
        if (outermost) RollBackGroup();
        throw;
    }
    --groupDepth;
    if (!ok) groupFailed = true;
    if (!outermost) return ok;
    if (!groupFailed && CommitGroup()) return true;
    RollBackGroup();
    return false;
}
