#pragma once
// The book's outline in the main scene: the book object with one ChapterInfo child per
// chapter, in order.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace qw::game {

class ChapterInfo : public Component {
  public:
    int id = 0;  // overwritten with position + 1 when the chapter list is first built
    int levelCount = 0;
    std::vector<int> comicLevelIds;
    std::string title;  // shown on the chapter card

    bool HasComic(int levelId) const;
};

class BookInfo : public Component {
  public:
    std::string bookName;

    // The chapters in order; built on first use and then kept.
    const std::vector<ChapterInfo*>& ChapterList();
    // ChapterList()[chapterId - 1]; an id outside 1..count is a fault (std::out_of_range).
    ChapterInfo* GetChapterById(int chapterId);

    // For each direct child of parent, in order, its component T (nullptr where it has none).
    template <class T>
    static std::vector<T*> GetChildList(const GameObject& parent) {
        std::vector<T*> out;
        out.reserve(parent.childCount());
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            out.push_back(parent.child(i)->GetComponent<T>());
        return out;
    }

  private:
    std::vector<ChapterInfo*> chapterList_;
    bool built_ = false;
};

}  // namespace qw::game
