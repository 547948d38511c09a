#pragma once
// The playstats command line:
//   playstats [--assets DIR] [--out DIR] RECORD...
//       the report on the records (files, players' queue folders, or folders of them) into
//       DIR/index.html and its charts (default: playstats-report); with --assets, the book
//       under DIR names every level's differences, so the never-found ones show too
//   playstats --search-model --assets DIR [--out FILE]
//       the sample players' mean search time for every difference of the book (JSON, to
//       standard output by default), for the game's play-book-as-player command
// Exit code: 0 done; 1 a file could not be written or nothing could be read; 2 usage error.
#include <ostream>
#include <string>
#include <vector>

namespace qw::playstats {

int RunPlaystats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qw::playstats
