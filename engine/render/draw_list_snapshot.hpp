#pragma once
// What a shown frame was drawn from, kept to tell whether a new draw list would draw the very
// same pixels: the same size and clear colour, and command for command the same texture (by
// identity and pixel version), vertices, indices and clip. The textures themselves are not
// held, so keeping a snapshot keeps nothing alive.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace qw {

class DrawListSnapshot {
  public:
    // Remembers list as the frame shown.
    void Take(const DrawList& list);
    // Forgets it: the next list never matches (the window was uncovered, resized, ...).
    void Reset() { valid_ = false; }
    bool valid() const { return valid_; }
    // Whether list would draw what the snapshot's list drew.
    bool Matches(const DrawList& list) const;

  private:
    struct Command {
        std::uint64_t textureUid = 0;  // 0: untextured
        std::uint64_t textureVersion = 0;
        int textureWidth = 0;
        int textureHeight = 0;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        bool clip = false;
        Rect clipRect;
    };

    bool valid_ = false;
    int width_ = 0;
    int height_ = 0;
    Color clearColor_;
    std::vector<Command> commands_;
};

}  // namespace qw
