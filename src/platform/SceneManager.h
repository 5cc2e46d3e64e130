#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace bc {

class Engine;

// A scene load in the background: progress rises over several frames to
// 0.9, then the scene is swapped in at the end of a frame and isDone turns
// true (progress 1). With allowSceneActivation false it waits at 0.9.
struct AsyncLoad {
    std::string scene;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Builds scenes by name from registered builder functions and remembers
// which scene is current. Loads are carried out by the Engine at the end of
// the frame in which they were asked for.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    const Builder* builder(const std::string& name) const;

    // Asks for a load at the end of this frame; the last ask of a frame wins.
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);

    const std::string& currentScene() const { return current_; }
    int loadCount() const { return loads_; }

private:
    friend class Engine;
    std::map<std::string, Builder> builders_;
    std::string current_;
    std::string requested_;
    std::shared_ptr<AsyncLoad> async_;
    int loads_ = 0;
};

}  // namespace bc
