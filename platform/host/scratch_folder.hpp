#pragma once
// A fresh folder under $TMPDIR (or /tmp) for files made at run time, removed with everything
// in it when the object goes.
#include <string>

namespace qw {

class ScratchFolder {
  public:
    // prefix names the folder ("<tmp>/<prefix>XXXXXX"). An empty path, with an error line, when
    // the folder cannot be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace qw
