#pragma once
// Template: a builder that makes a fresh object tree. The values a scene would set on a
// copied object are the builder's captured arguments; copying means running the builder.
#include <functional>
#include <string>
#include <utility>

namespace qw {

class GameObject;
class World;

class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    const std::string& name() const { return name_; }

    // Builds a copy as the last child of parent. The copy is built inactive and then
    // activated when active is true, so its hooks see the finished tree.
    GameObject* Instantiate(GameObject& parent, bool active = true) const;
    // Builds a copy as a root of the world's scene.
    GameObject* Instantiate(World& world, bool active = true) const;

  private:
    std::string name_;
    Builder builder_;
};

}  // namespace qw
