#include "content/MainSceneVehicles.h"

#include <string>
#include <utility>
#include <vector>

#include "characters/CarBehind.h"
#include "content/MainSceneBuilder.h"
#include "content/UiKit.h"
#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"
#include "platform/Timeline.h"
#include "platform/ui/UiRect.h"
#include "vehicles/CarControl.h"
#include "vehicles/ControlTypeFull.h"
#include "vehicles/VehicleCamera.h"

namespace bc::content {

namespace {

constexpr Color kKey{0.95f, 0.95f, 0.95f, 0.85f};
constexpr Color kPanel{0.1f, 0.1f, 0.15f, 0.8f};
constexpr std::uint32_t kDefaultLayer = 1u << 0;  // buildings, walls, people: they block the driving view
// The cars lie on a layer of their own: the driving camera looks past the
// car it follows even when its look-at point sits inside the car's body.
constexpr int kCarLayer = 8;

// The viewpoints every car carries after its numbered children, in the order
// the view button cycles them.
struct Viewpoint {
    const char* name;
    Vec3 at;
    Vec3 lookAt;
};
constexpr Viewpoint kViewpoints[] = {
    {"driving view: bonnet", {0, 1.5f, 1.0f}, {0, 1.2f, 12}},
    {"driving view: kerb side", {4.5f, 1.6f, 3.5f}, {0, 0.8f, 0}},
    {"driving view: high behind", {0, 9, -9}, {0, 0, 4}},
};

GameObject& uiBox(GameObject& parent, const std::string& name, ScreenRect rect, Color colour, bool active = true) {
    return ui::panel(parent.engine(), name, parent, rect, colour, active);
}

void uiLabel(GameObject& box, const std::string& text, ScreenRect rect) {
    ui::text(box.engine(), box.name() + " label", box, {0, 0, rect.width, rect.height}, text, 20);
}

Button& uiKey(GameObject& parent, const std::string& name, ScreenRect rect, const std::string& text) {
    return ui::panelButton(parent.engine(), name, parent, rect, text, true, {kKey, 20});
}

// The settings button opens a panel of the three steering modes beside it.
// The two gear keys and, shown in the semi-automatic mode, the gear control
// stand in a column left of the camera keys, both columns left of the map
// and above that panel, clear of the HUD's buttons under the map.
void buildControlSettings(GameObject& settings, ControlTypeFull& c) {
    GameObject& canvas = settings.parent() ? *settings.parent() : settings;
    if (auto* press = settings.getComponent<Button>()) press->bind(c, "Settingbtn");
    else settings.addComponent<Button>().bind(c, "Settingbtn");
    c.Setting = &settings;

    GameObject& panel = uiBox(canvas, "controltypepanel", {720, 250, 270, 200}, kPanel);
    uiLabel(panel, "Steering", {0, 0, 270, 40});
    uiKey(panel, "steer by buttons", {15, 50, 240, 40}, "Buttons").bind(c, "UseTouchMode");
    uiKey(panel, "steer by tilting", {15, 98, 240, 40}, "Tilt the phone").bind(c, "UseTiltMode");
    uiKey(panel, "steer by wheel", {15, 146, 240, 40}, "Steering wheel").bind(c, "UseSteeringMode");
    c.controltypepanel = &panel;

    uiKey(canvas, "automatic gears", {856, 58, 80, 40}, "Auto").bind(c, "UseAutoGear");
    uiKey(canvas, "manual gears", {856, 103, 80, 40}, "Manual").bind(c, "UseSemiAutoGear");
    GameObject& gear = uiBox(canvas, "Gear", {856, 148, 80, 88}, kPanel, false);
    uiLabel(gear, "Gear + / -", {0, 0, 80, 88});
    c.Gear = &gear;
}

// Each car's viewpoints hang on a rig of their own that stays glued to the
// car (CarBehind), so the car keeps its numbered children as they are.
struct CarViews {
    const GameObject* car;
    std::vector<Transform*> views;
};

CarViews addViewpointRig(GameObject& car) {
    GameObject& rig = car.engine().createObject(car.name() + " viewpoints");
    rig.transform().copyPose(car.transform());
    rig.addComponent<CarBehind>().player = &car;
    CarViews out{&car, {}};
    for (const Viewpoint& v : kViewpoints) {
        GameObject& point = car.engine().createObject(v.name, &rig);
        point.transform().setLocalPosition(v.at);
        point.transform().lookAt(rig.transform().transformPoint(v.lookAt));
        out.views.push_back(&point.transform());
    }
    return out;
}

// The camera keys: a close and a far framing, and the view key, whose
// press steps to the next viewpoint of the car being driven (taken afresh
// first, since the car can change within a stage).
void buildCameraKeys(GameManager& d, VehicleCamera& camera, std::vector<CarViews> cars) {
    GameObject& canvas = d.carControlsCanvas->gameObject();
    uiKey(canvas, "camera near", {946, 103, 80, 40}, "Near").bind(camera, "ManViewSet");
    uiKey(canvas, "camera far", {946, 148, 80, 40}, "Far").bind(camera, "CarViewSet");
    Button& view = uiKey(canvas, "camera view", {946, 58, 80, 40}, "View");
    view.bind(
        [&camera, cars = std::move(cars)] {
            camera.cameraSwitchView.clear();
            for (const CarViews& c : cars)
                if (camera.target && &camera.target->gameObject() == c.car) camera.cameraSwitchView = c.views;
        },
        "VehicleCamera.cameraSwitchView = the driven car's viewpoints");
    view.bind(camera, "CamSwitch");
}

void addDoorController(GameObject& car) {
    if (!car.getComponent<Animator>()) car.addComponent<Animator>();
    auto& engineSounds = car.addComponent<AudioSource>();
    auto& door = car.addComponent<CarControl>();
    door.engineStart = "engine start";
    door.engineIdle = "engine idle";
    door.engineStop = "engine stop";
    door.startStopEng = &engineSounds;
}

// Stage 6's key hand-over circles the parked car; its driver's door stands
// open while the camera goes round.
void openDoorDuringTheOrbit(GameManager& d) {
    constexpr int kStage = 6;
    GameObject* later = d.timeLine[kStage].timeLine.size() > 1 ? d.timeLine[kStage].timeLine[1] : nullptr;
    Timeline* shot = later ? later->getComponent<Timeline>() : nullptr;
    if (!shot) throw SceneBuildError("missing GameManager.timeLine[6].timeLine[1]: the key hand-over's timeline");
    auto setDoors = [&d](bool open) {
        for (GameObject* car : d.Vehical)
            if (auto* door = car->getComponent<CarControl>()) door->openDoor = open;
    };
    shot->add(2.0, [setDoors] { setDoors(true); }, "CarControl.openDoor = true on both cars");
    shot->add(6.0, [setDoors] { setDoors(false); }, "CarControl.openDoor = false on both cars");
}

}  // namespace

void registerVehicleScripts(ScriptRegistry& registry) {
    registry.add("VehicleCamera", [](GameObject& on, bool enabled, GameManager&) -> Component& {
        auto& camera = on.addComponent<VehicleCamera>();
        camera.lineOfSightMask = static_cast<int>(kDefaultLayer);
        camera.setEnabled(enabled);
        return camera;
    });
    registry.add("ControlTypeFull", [](GameObject& on, bool enabled, GameManager&) -> Component& {
        auto& settings = on.addComponent<ControlTypeFull>();
        settings.controlMode = ControlMode::Touch;
        settings.gearMode = GearMode::Auto;
        buildControlSettings(on, settings);
        settings.setEnabled(enabled);
        return settings;
    });
}

void wireVehicles(const MainSceneBuilder&, GameManager& d) {
    std::vector<CarViews> views;
    for (GameObject* car : d.Vehical) {
        car->setLayer(kCarLayer);
        addDoorController(*car);
        views.push_back(addViewpointRig(*car));
    }
    if (auto* camera = d.mainCam ? d.mainCam->getComponent<VehicleCamera>() : nullptr)
        buildCameraKeys(d, *camera, std::move(views));
    openDoorDuringTheOrbit(d);
}

}  // namespace bc::content
