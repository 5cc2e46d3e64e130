/*
 * Keeps scene builders by name and holds the latest load request until it is carried out
 * elsewhere.
 */
#include "platform/SceneManager.h"

namespace bc {

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

const SceneManager::Builder* SceneManager::builder(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void SceneManager::loadScene(const std::string& name) {
    requested_ = name;
    // Each kind of request cancels the other, so at most one is pending; a caller's pointer still
    // keeps its dropped AsyncLoad alive.
    async_.reset();
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    async_ = std::make_shared<AsyncLoad>();
    async_->scene = name;
    requested_.clear();
    return async_;
}

}  // namespace bc
