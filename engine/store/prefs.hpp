#pragma once
// The preference store of the running program, for code that lives outside any scene (the
// player record). The platform installs the file store at start-up; tests install a memory
// store for their duration.
#include "engine/store/pref_store.hpp"

namespace qw {

// The installed store. Without one, an in-memory store stands in and an error line says so
// once: nothing written then outlives the process.
PrefStore& Prefs();
// Installs store (not owned; nullptr uninstalls). Returns the previous one.
PrefStore* InstallPrefs(PrefStore* store);

// Installs a store for the lifetime of this object, then puts the previous one back.
class ScopedPrefs {
  public:
    explicit ScopedPrefs(PrefStore& store) : previous_(InstallPrefs(&store)) {}
    ~ScopedPrefs() { InstallPrefs(previous_); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

  private:
    PrefStore* previous_;
};

}  // namespace qw
