#pragma once
// The vehicles' part of "MainScene": the driving camera's scene values,
// its keys on the car controls canvas (near and far framing, the viewpoint
// cycle) and a viewpoint rig glued to each car, the car control settings
// with their panel and gear control, and the door and engine controller of
// both cars, which lie on a layer of their own that the camera looks past.
class GameManager;
class ScriptRegistry;

namespace bc {
class GameObject;
}

namespace bc::content {

class MainSceneBuilder;

// Registers VehicleCamera and ControlTypeFull, each added with its scene values.
void registerVehicleScripts(ScriptRegistry& registry);

// After the stages are built: the cars' layer and door controllers, the
// viewpoint rigs, the camera keys, the car door in stage 6's orbit shot.
void wireVehicles(const MainSceneBuilder& builder, GameManager& director);

}  // namespace bc::content
