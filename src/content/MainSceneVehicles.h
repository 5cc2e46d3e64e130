#pragma once
// The vehicles' part of "MainScene": the driving camera's scene values,
// its viewpoint button and the viewpoints on both cars, the car control
// settings with their panel and gear control on the car controls canvas,
// and the door and engine controller of both cars.
#include <string_view>

class GameManager;

namespace bc {
class GameObject;
}

namespace bc::content {

class MainSceneBuilder;

// Adds VehicleCamera or ControlTypeFull to `on` with its scene values;
// false for any other class.
bool attachVehicleScript(GameObject& on, std::string_view className, bool enabled, GameManager& director);

// After the stages are built: the cars' door controllers, the viewpoints
// and the button that cycles them, the car door in stage 6's orbit shot.
void wireVehicles(const MainSceneBuilder& builder, GameManager& director);

}  // namespace bc::content
