#pragma once
// A sound by resource path ("sound/find"). The clip is plain data: the audio backend that
// plays it decodes the file on first use and keeps the decoded samples itself.
#include <memory>
#include <string>

namespace qw {

struct AudioClip {
    std::string path;  // resource path, without file ending
    std::string file;  // the file it was found in; empty for clips made by name (tests)
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qw
