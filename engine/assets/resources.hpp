#pragma once
// Resources by path under the asset roots ("book/chapter1/level3", "ui/button_green").
// A path is resolved by trying each root in order and each allowed file ending; paths that
// could leave the roots ("..", absolute, backslashes, empty parts) are refused.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class Resources {
  public:
    explicit Resources(std::vector<std::string> roots);
    virtual ~Resources() = default;

    const std::vector<std::string>& roots() const { return roots_; }

    // The first existing file "<root>/<path><ending>"; nullopt (with an error line naming the
    // path) when the path is unsafe, nullopt without a line when no file exists.
    std::optional<std::string> Resolve(std::string_view path,
                                       std::initializer_list<std::string_view> endings) const;

    static bool IsSafePath(std::string_view path);
    // Splits "a:b:c" into roots, dropping empty parts.
    static std::vector<std::string> SplitRoots(std::string_view list);

  private:
    std::vector<std::string> roots_;
};

}  // namespace qw
