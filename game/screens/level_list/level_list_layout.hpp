#pragma once
// The level list's layout, over the whole screen on the wooden background: a top bar with the
// coin counter (the shop) at the left and the lives counter (the refill) at the right; the
// chapter's ribbon between the two arrows, its name below; a paper sheet with the grid of
// level buttons (four to a row) and the chapter's progress, which slides in on a chapter
// change; at the bottom the chapters button and the big play button. The arrows nudge, the
// current level's marker bobs.
namespace qw {
class GameObject;
}

namespace qw::game {

class UILevelListPanel;

// The level list as the last child of parent, hidden.
UILevelListPanel* BuildLevelListScreen(GameObject& parent);

}  // namespace qw::game
