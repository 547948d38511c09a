#pragma once
// Tells whether anything in a folder changed since the last look: a file written, replaced
// (renamed over), added or removed, in the folder or below it. The browser build looks after
// every frame and copies the user's data folder to the browser's storage when it changed, so
// every save reaches the disk of the browser as soon as it is made.
//
// A look reads the folder's entries and their sizes, times and file ids; it costs a few file
// system calls per entry, nothing is read from the files themselves.
#include <string>

namespace qw {

class FolderWatch {
  public:
    explicit FolderWatch(std::string folder);

    // True when the folder's contents differ from the last look (the first look after
    // construction compares with the contents at construction). A folder that does not exist
    // reads as empty.
    bool Changed();

    const std::string& folder() const { return folder_; }

  private:
    std::string Signature() const;

    std::string folder_;
    std::string last_;
};

}  // namespace qw
