/*
 * Holds one process-wide pointer to the current preference store and falls back to a store in
 * memory while that pointer is null.
 */
#include "engine/store/prefs.hpp"

#include "engine/core/log.hpp"
#include "engine/store/memory_pref_store.hpp"

namespace qw {
namespace {

PrefStore*& Installed() {
    static PrefStore* store = nullptr;
    return store;
}

}  // namespace

PrefStore& Prefs() {
    if (PrefStore* s = Installed()) return *s;
    // Static, so values persist between calls, but nothing here copies them into a store installed
    // later.
    static MemoryPrefStore standIn;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Error("no preference store installed: player data is kept in memory only");
    }
    return standIn;
}

PrefStore* InstallPrefs(PrefStore* store) {
    PrefStore* previous = Installed();
    Installed() = store;
    return previous;
}

}  // namespace qw
