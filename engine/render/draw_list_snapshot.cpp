/*
 * Copies a draw list into plain values and later compares another list with them, cheap fields
 * before the long arrays. Textures are compared by uid, version and size rather than by pixels, so
 * code that changes pixels has to bump the version for the change to be seen.
 */
#include "engine/render/draw_list_snapshot.hpp"

namespace qw {
void DrawListSnapshot::Take(const DrawList& list) {
    valid_ = true;
    width_ = list.width;
    height_ = list.height;
    clearColor_ = list.clearColor;
    // Commands that survive the resize keep their vectors, so the assigns below can reuse the
    // capacity.
    commands_.resize(list.commands.size());
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& from = list.commands[i];
        Command& to = commands_[i];
        // 0 can stand for no texture because Texture::NextUid counts from 1.
        to.textureUid = from.texture ? from.texture->uid : 0;
        to.textureVersion = from.texture ? from.texture->version : 0;
        to.textureWidth = from.texture ? from.texture->width : 0;
        to.textureHeight = from.texture ? from.texture->height : 0;
        to.vertices.assign(from.vertices.begin(), from.vertices.end());
        to.indices.assign(from.indices.begin(), from.indices.end());
        to.clip = from.clip;
        to.clipRect = from.clipRect;
    }
}

bool DrawListSnapshot::Matches(const DrawList& list) const {
    // The equal command count tested here keeps list.commands[i] in range in the loop.
    if (!valid_ || list.width != width_ || list.height != height_ ||
        !(list.clearColor == clearColor_) || list.commands.size() != commands_.size())
        return false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& was = commands_[i];
        const DrawCommand& now = list.commands[i];
        const Texture* tex = now.texture.get();
        if ((tex ? tex->uid : 0) != was.textureUid ||
            (tex ? tex->version : 0) != was.textureVersion ||
            (tex ? tex->width : 0) != was.textureWidth ||
            (tex ? tex->height : 0) != was.textureHeight)
            return false;
        // The rectangle matters only while clipping is on; a differing one on an unclipped command
        // is no mismatch.
        if (now.clip != was.clip || (now.clip && !(now.clipRect == was.clipRect))) return false;
        if (now.indices != was.indices) return false;
        if (!(now.vertices == was.vertices)) return false;
    }
    return true;
}

}  // namespace qw
