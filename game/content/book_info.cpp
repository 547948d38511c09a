/*
 * Finds chapters by number and tells which levels have a comic. The list is gathered from the book
 * object's children on first use and then kept, so the children must be in place before anything
 * asks for a chapter.
 */
#include "game/content/book_info.hpp"

#include <algorithm>
#include <stdexcept>

namespace qw::game {

bool ChapterInfo::HasComic(int levelId) const {
    return std::find(comicLevelIds.begin(), comicLevelIds.end(), levelId) != comicLevelIds.end();
}

const std::vector<ChapterInfo*>& BookInfo::ChapterList() {
    if (!built_) {
        built_ = true;
        chapterList_ = GetChildList<ChapterInfo>(gameObject());
        // A child without a ChapterInfo leaves a null entry that still takes a number: the third
        // child is chapter 3 whatever the second one holds.
        for (std::size_t i = 0; i < chapterList_.size(); ++i)
            if (chapterList_[i]) chapterList_[i]->id = static_cast<int>(i) + 1;
    }
    return chapterList_;
}

ChapterInfo* BookInfo::GetChapterById(int chapterId) {
    const auto& list = ChapterList();
    if (chapterId < 1 || chapterId > static_cast<int>(list.size()))
        throw std::out_of_range("no chapter " + std::to_string(chapterId) +
                                " in the book (it has " + std::to_string(list.size()) + ")");
    return list[static_cast<std::size_t>(chapterId - 1)];
}

}  // namespace qw::game
