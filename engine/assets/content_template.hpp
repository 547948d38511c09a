#pragma once
// Content templates: a JSON object tree (docs/formats.md), parsed once and then built into a
// fresh detached object tree as often as it is needed.
#include <memory>
#include <string>
#include <string_view>

namespace qw {

class ComponentFactory;
class GameObject;
class Resources;
class World;

class ParsedTemplate;

// nullptr, with an error line naming the file and the line and column, for malformed JSON.
std::shared_ptr<const ParsedTemplate> ParseTemplate(const std::string& file, std::string_view text);

// A fresh tree made with World::CreateDetached: never placed in the scene, it runs no hooks.
// Every problem is logged as "<file>: <where>: <what>", where is a path such as
// "children[2].components[0].type"; with any problem the result is nullptr.
std::unique_ptr<GameObject> BuildTemplate(const ParsedTemplate& parsed, World& world,
                                          const ComponentFactory& factory, Resources& resources);

}  // namespace qw
