#pragma once
// The chapter list's layout, over the whole screen on the wooden background: a top bar with
// the back button and the "CHAPTERS" title, and the chapter cards two to a row: each a photo
// card holding the chapter's preview, "CHAPTER n" on its caption strip and its name below it;
// a locked chapter's picture is veiled under a lock, an open one carries a green play badge.
namespace qw {
class GameObject;
}

namespace qw::game {

class UIChapterListPanel;

// The chapter list as the last child of parent, hidden.
UIChapterListPanel* BuildChapterListScreen(GameObject& parent);

}  // namespace qw::game
