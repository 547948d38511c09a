/*
 * Counts each Save, then copies the entries unless told to fail.
 */
#include "engine/store/memory_pref_store.hpp"

namespace qw {

bool MemoryPrefStore::Save() {
    ++saveCount_;
    if (saveFails_) return false;
    saved_ = entries_;
    return true;
}

}  // namespace qw
