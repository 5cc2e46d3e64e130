#pragma once
// The scripts a scene can name, by class name: each game folder registers
// its own (the story's, the walking scripts of the world, ...) with a
// factory that adds the script to an object and gives it the scene values
// it needs from the director. The scene builder looks a name up once, when
// it attaches the script; a name nobody registered refuses the scene.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

namespace bc {
class Component;
class GameObject;
}  // namespace bc

class ScriptRegistry {
public:
    // Adds the script to `on`, enabled or not, and returns it.
    using Factory = std::function<bc::Component&(bc::GameObject& on, bool enabled, GameManager& director)>;

    // Throws std::logic_error when the name is registered already: two
    // folders claiming one name would otherwise shadow each other silently.
    void add(std::string name, Factory factory);
    // The factory of that name, or nullptr.
    const Factory* find(std::string_view name) const;
    // The registered names, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};
