#pragma once
// Resources by path under the asset roots ("book/chapter1/level3", "ui/button_green").
// A path is resolved by trying each root in order and each allowed file ending; paths that
// could leave the roots ("..", absolute, backslashes, empty parts) are refused.
//
// Pictures are cached by path while anything still holds them (a level's pictures go when the
// level goes); parsed content templates stay cached. Every load that fails logs an error
// naming the resource or file and what was wrong, and returns nothing, so the caller keeps
// what it had.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/component_factory.hpp"
#include "engine/render/texture.hpp"

namespace qw {

class GameObject;
class ParsedTemplate;
class World;

class Resources {
  public:
    explicit Resources(std::vector<std::string> roots);
    virtual ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::vector<std::string>& roots() const { return roots_; }

    // The first existing file "<root>/<path><ending>"; nullopt (with an error line naming the
    // path) when the path is unsafe, nullopt without a line when no file exists.
    std::optional<std::string> Resolve(std::string_view path,
                                       std::initializer_list<std::string_view> endings) const;

    static bool IsSafePath(std::string_view path);
    // Splits "a:b:c" into roots, dropping empty parts.
    static std::vector<std::string> SplitRoots(std::string_view list);

    // --- pictures: "<path>.png", ".jpg" or ".jpeg", decoded to RGBA ---
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // The whole texture as a sprite named by its path (pivot at the centre, 100 pixels per
    // unit). Its 9-slice border comes from "slices.json" in the sprite's folder, when that file
    // names the sprite: {"panel": [left, top, right, bottom], ...} in pixels.
    SpritePtr LoadSprite(std::string_view path);
    // The picture at path when it is cached (something holds it); nullptr otherwise. Never
    // decodes.
    std::shared_ptr<Texture> CachedTexture(std::string_view path) const;
    // Puts a picture decoded elsewhere (a preload) into the cache under path, named by it,
    // unless one is cached there already; true when it was put.
    bool AdoptTexture(std::string_view path, const std::shared_ptr<Texture>& texture);

    // --- raw files: the bytes of "<path><ending>" (not cached) ---
    std::optional<std::string> LoadText(std::string_view path, std::string_view ending);

    // --- content templates: "<path>.json", docs/formats.md ---
    // The types of components the templates may hold; the game adds its own.
    ComponentFactory& components() { return components_; }
    // The world that LoadTemplate(path) builds in.
    void SetWorld(World* world) { world_ = world; }
    // A fresh detached object tree (never in the scene, no hooks ran) each call; the file is
    // parsed on the first load only. nullptr when the file is missing or has any problem.
    std::unique_ptr<GameObject> LoadTemplate(std::string_view path, World& world);
    std::unique_ptr<GameObject> LoadTemplate(std::string_view path);

  private:
    // Resolve, with an error line also when no file exists.
    std::optional<std::string> Find(std::string_view kind, std::string_view path,
                                    std::initializer_list<std::string_view> endings) const;

    // The borders "<folder>/slices.json" gives, read once per folder.
    struct SliceFile {
        std::string file;  // empty when the folder has none
        std::unordered_map<std::string, SpriteBorder> borders;
    };
    const SliceFile& SliceBorders(const std::string& folder);

    std::vector<std::string> roots_;
    ComponentFactory components_;
    std::unordered_map<std::string, SliceFile> slices_;
    World* world_ = nullptr;
    std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
    std::unordered_map<std::string, std::weak_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, std::shared_ptr<const ParsedTemplate>> templates_;
};

}  // namespace qw
