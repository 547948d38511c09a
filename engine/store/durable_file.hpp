#pragma once
// Small files replaced atomically and durably, and the folder syncs that make a rename or a
// new file last.
#include <functional>
#include <string>
#include <string_view>

namespace qw {

// Replaces the file at `path` with `bytes`: they go to a temporary file beside it
// ("<path>.tmp-XXXXXX"), which is synced and renamed over `path`, and then the folder is
// synced. A reader sees the old bytes or the new ones, never a mix, also after a crash. False,
// with the failing step in `error`, when any step fails; the old file is left as it was and the
// temporary file removed. `beforeRename`, when set, runs between the synced temporary file and
// the rename (tests stop the process there).
bool WriteFileDurably(const std::string& path, std::string_view bytes, std::string& error,
                      const std::function<void()>& beforeRename = {});

// Syncs a folder's entries (new, renamed and removed names). 0 on success, else the errno of
// the failing call; file systems that cannot sync a folder count as success.
int SyncFolder(const std::string& folder);

}  // namespace qw
