#pragma once
// A preference store that lives only in memory (tests, tools). Save keeps a snapshot of the
// values it saved, counts its calls and can be told to fail.
#include "engine/store/pref_store.hpp"

namespace qw {

class MemoryPrefStore final : public MapPrefStore {
  public:
    bool Save() override;

    // While set, Save returns false and keeps the previous snapshot.
    void SetSaveFails(bool fails) { saveFails_ = fails; }
    // Every call of Save, failed ones included.
    int saveCount() const { return saveCount_; }
    // The values as of the last successful Save.
    const PrefEntries& saved() const { return saved_; }

  private:
    PrefEntries saved_;
    int saveCount_ = 0;
    bool saveFails_ = false;
};

}  // namespace qw
