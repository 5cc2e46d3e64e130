// "DesktopDemo": a small scene to try the window alone, with one of each
// thing the front-end draws: ground, houses as boxes, people as capsules,
// a spinning coin, a camera following the player (WASD / arrows, Shift to
// run), a panel with a label and a button, a loading bar, a countdown ring,
// a toggle, a minimap with markers and a fade from black.
#include <string>

#include "content/UiKit.h"
#include "desktop/DesktopApp.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace bc {
namespace {

// Turns its object about the vertical axis, as coins do.
class DemoSpinner : public Behaviour {
public:
    BC_COMPONENT(DemoSpinner, Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void update() override {
        Vec3 e = transform().eulerAngles();
        // Scaled by the frame's time, the turn is 120 degrees a second at any frame rate: 2
        // degrees in a frame of 1/60 s, a full turn in three seconds.
        transform().setEulerAngles({e.x, e.y + 120.0f * engine().deltaTime(), e.z});
    }
};

// Drives the demo's bars and fade from game time, and passes the run
// button to the characters.
class DemoHud : public Behaviour {
public:
    BC_COMPONENT(DemoHud, Behaviour)
    unsigned hooks() const override { return kUpdate; }
    // The three pointers are borrowed from the scene's objects. update() uses them unchecked, so
    // buildHud() has to set them before the first frame.
    Image* bar = nullptr;
    Image* ring = nullptr;
    CanvasGroup* fade = nullptr;
    void update() override {
        const float t = static_cast<float>(engine().time().time);
        // Subtracting the whole part leaves a fraction that climbs from 0 to 1 every four seconds
        // and starts over: at t = 5, 1.25 - 1 fills a quarter of the bar.
        bar->setFillAmount(t / 4.0f - static_cast<float>(static_cast<int>(t / 4.0f)));
        // The same fraction over six seconds, turned round so that the ring empties: full at t =
        // 0, half at t = 3, full again at t = 6.
        ring->setFillAmount(1.0f - (t / 6.0f - static_cast<float>(static_cast<int>(t / 6.0f))));
        // Black at time 0 and clear after one second; at t = 0.25 the alpha is 0.75. The max keeps
        // it from going negative later.
        fade->setAlpha(std::max(0.0f, 1.0f - t));
        // This component sits on the canvas and not on the cover, so switching the cover off does
        // not stop the bars.
        if (fade->alpha() <= 0) fade->gameObject().setActive(false);
        CharacterUserInput::setRun(engine(), engine().input().runButton());
    }
};

// The material is held by a shared pointer, so one can serve several renderers, as the walls and
// tyres do.
MaterialRef material(const std::string& name, Color c) { return std::make_shared<Material>(name, c); }

// Position and scale are local: with a parent they are multiplied by the parent's scale, so a
// child of a stretched box is given in fractions of that box.
GameObject& shape(Engine& e, const std::string& name, MeshRenderer::Shape s, Vec3 at, Vec3 scale, const MaterialRef& m,
                  GameObject* parent = nullptr) {
    GameObject& o = e.createObject(name, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.setShape(s);
    r.setMaterial(m);
    return o;
}

// Returns the player, which the camera, the minimap and the player's input are attached to
// afterwards.
GameObject& buildWorld(Engine& e) {
    shape(e, "Ground", MeshRenderer::Shape::Plane, {0, 0, 0}, {8, 1, 8}, material("Grass", {0.35f, 0.62f, 0.3f, 1}));
    // Raised a little so that the road's top does not lie in the same plane as the ground, where
    // the two would flicker through each other.
    shape(e, "Road", MeshRenderer::Shape::Box, {0, 0.01f, 0}, {6, 0.02f, 80}, material("Asphalt", {0.25f, 0.25f, 0.28f, 1}));
    const MaterialRef walls = material("Walls", {0.92f, 0.85f, 0.7f, 1});
    const MaterialRef roof = material("Roof", {0.7f, 0.25f, 0.2f, 1});
    for (int i = 0; i < 3; ++i) {
        // The houses stand in a row at z = -12, 0 and 12.
        float z = -12.0f + 12.0f * static_cast<float>(i);
        GameObject& house = shape(e, "House" + std::to_string(i), MeshRenderer::Shape::Box, {-10, 2, z}, {7, 4, 7}, walls);
        // In the house's units: 0.6 of its height of 4 puts the roof's centre 2.4 above the
        // house's, at 4.4. It is 0.8 thick, so it rests on the wall tops at 4, and its width of
        // 7.7 overhangs the 7 of the walls.
        shape(e, "Roof", MeshRenderer::Shape::Box, {0, 0.6f, 0}, {1.1f, 0.2f, 1.1f}, roof, &house);
        house.addComponent<MinimapMarker>().setColor({0.9f, 0.5f, 0.2f, 1});
        // A caption placed in the world, over the house.
        GameObject& caption = e.createObject("Caption", &house);
        caption.addComponent<Canvas>().setRenderMode(Canvas::RenderMode::WorldSpace);
        caption.addComponent<Text>().setText("House " + std::to_string(i + 1));
    }
    GameObject& car = shape(e, "Car", MeshRenderer::Shape::Box, {2, 0.8f, 6}, {1.8f, 0.9f, 4}, material("CarRed", {0.85f, 0.1f, 0.1f, 1}));
    const MaterialRef tyre = material("Tyre", {0.08f, 0.08f, 0.08f, 1});
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.32f, 0.32f}) {
            // Offsets are fractions of the car's body: x of 0.5 times 1.8 puts a wheel 0.9 to the
            // side, flush with the body, and z of 0.32 times 4 puts it 1.28 from the middle.
            GameObject& wheel = shape(e, "Wheel", MeshRenderer::Shape::Cylinder, {x, -0.45f, z}, {0.4f, 0.08f, 0.17f}, tyre, &car);
            // Lays the cylinder's axis across the car; unturned it would stand upright like a
            // drum.
            wheel.transform().setLocalRotation(quatFromEuler({0, 0, 90}));
        }
    const Color roles[] = {{0.9f, 0.3f, 0.6f, 1}, {0.2f, 0.4f, 0.9f, 1}, {1.0f, 0.8f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i)
        shape(e, "Person" + std::to_string(i), MeshRenderer::Shape::Capsule, {-4.0f + 2.0f * static_cast<float>(i), 1, 10},
              {0.8f, 0.9f, 0.8f}, material("Role" + std::to_string(i), roles[i]));
    GameObject& coin = shape(e, "Coin", MeshRenderer::Shape::Cylinder, {3, 1, -2}, {0.8f, 0.05f, 0.8f}, material("Gold", {1, 0.8f, 0.1f, 1}));
    // Tips the flat disc up on its edge, so that the turn about the vertical shows its faces in
    // passing.
    coin.transform().setLocalRotation(quatFromEuler({90, 0, 0}));
    coin.addComponent<DemoSpinner>();
    coin.addComponent<MinimapMarker>().setColor({1, 0.85f, 0.1f, 1});
    // The disc in the world is see-through with alpha 0.6, while its marker on the minimap is
    // opaque.
    shape(e, "Goal", MeshRenderer::Shape::Cylinder, {0, 0.05f, -20}, {3, 0.05f, 3}, material("Goal", {0.1f, 0.8f, 1, 0.6f}))
        .addComponent<MinimapMarker>()
        .setColor({0.1f, 0.8f, 1, 1});

    GameObject& player = shape(e, "Player", MeshRenderer::Shape::Capsule, {0, 1, 0}, {1, 1, 1}, material("Player", {0.1f, 0.7f, 0.4f, 1}));
    // A capsule looks the same from all round, so this ball on its +z side shows which way the
    // player is turned.
    shape(e, "Nose", MeshRenderer::Shape::Sphere, {0, 0.5f, 0.45f}, {0.3f, 0.3f, 0.3f}, material("Nose", {1, 1, 1, 1}), &player);
    player.addComponent<CharacterMotor>().moveSpeed = 3.0f;
    return player;
}

// Links the two both ways: the orbit follows the player's transform, and the player's input is
// given the camera's. The input component is added here because the camera has to exist first.
GameObject& buildCamera(Engine& e, GameObject& player) {
    GameObject& camera = e.createObject("Main Camera");
    camera.addComponent<Camera>();
    auto& orbit = camera.addComponent<OrbitCamera>();
    orbit.setTarget(&player.transform());
    orbit.setDistance(9);
    orbit.setHeight(5);
    player.addComponent<CharacterUserInput>().cameraTransform = &camera.transform();
    return camera;
}

// Builds the widgets first and the DemoHud last, since that component needs pointers to the bar's
// fill, the ring and the fade.
void buildHud(Engine& e, GameObject& player) {
    GameObject& canvas = ui::canvas(e, "Canvas");

    GameObject& panel = ui::image(e, "Panel", canvas, ui::top({0, 16}, {520, 110}), {1, 1, 1, 0.85f}).gameObject();
    Text& title = ui::caption(e, "PanelText", panel, "Brindlecove desktop demo\nWASD to walk, Shift to run", 26,
                              {0.1f, 0.1f, 0.15f, 1});

    GameObject& button = ui::image(e, "PressButton", canvas, ui::bottomRight({-24, -24}, {220, 70}),
                                   {0.2f, 0.6f, 0.95f, 1}, "button_blue").gameObject();
    ui::caption(e, "PressButtonText", button, "Press me", 28, ui::kWhite);
    auto& click = button.addComponent<AudioSource>();
    click.setClip("ButtonClick");
    // The count outlives this function because the handler shares its ownership, and copies of the
    // handler go on counting together.
    auto presses = std::make_shared<int>(0);
    // The title and the click source are captured by reference, so both must live as long as the
    // button can be pressed. The count is raised before it is shown, so the first press reads
    // "Pressed 1 times".
    button.addComponent<Button>().bind(
        [&title, &click, presses] {
            click.play();
            title.setText("Pressed " + std::to_string(++*presses) + " times");
        },
        "DemoHud.press");

    GameObject& bar = ui::image(e, "LoadingBar", canvas, ui::bottom({0, -24}, {400, 24}), {0.15f, 0.15f, 0.15f, 0.8f})
                          .gameObject();
    GameObject& fill = ui::cover(e, "Fill", bar, Color{0.3f, 0.9f, 0.3f, 1});
    // Relies on ui::cover() having put an Image on the object; the result is not tested for null.
    Image& barFill = *fill.getComponent<Image>();
    barFill.setFillMethod(Image::FillMethod::Horizontal);

    Image& ringImage = ui::image(e, "Countdown", canvas, ui::topRight({-24, 24}, {90, 90}), {1, 0.5f, 0.1f, 0.9f});
    ringImage.setFillMethod(Image::FillMethod::Radial);

    GameObject& toggle = ui::node(e, "SoundToggle", canvas, ui::bottomLeft({24, -110}, {200, 40}));
    // The toggle starts switched on, set through the call that raises no change notice.
    toggle.addComponent<Toggle>().setIsOnWithoutNotify(true);
    ui::label(e, "Label", toggle, ui::Place({0, 0.5f}, {48, 0}, {150, 40}).pivotAt({0, 0.5f}), "Sound", 24, ui::kBlack)
        .setAlignment(Text::Alignment::Left);

    GameObject& map = ui::node(e, "Minimap", canvas, ui::topLeft({16, 16}, {200, 200}));
    auto& minimap = map.addComponent<Minimap>();
    minimap.setPlayer(&player.transform());
    minimap.setZoom(4);

    GameObject& fade = ui::cover(e, "Fade", canvas, Color{0, 0, 0, 1});
    auto& group = fade.addComponent<CanvasGroup>();
    // The cover lies over the whole canvas, so without this it would take the presses meant for
    // the button while it fades.
    group.setBlocksRaycasts(false);

    auto& hud = canvas.addComponent<DemoHud>();
    // From here on DemoHud::update() changes these three every frame, so fill amounts or an alpha
    // set elsewhere would be overwritten.
    hud.bar = &barFill;
    hud.ring = &ringImage;
    hud.fade = &group;

    GameObject& music = e.createObject("Music");
    auto& source = music.addComponent<AudioSource>();
    source.setClip("BackgroundMusic");
    source.setLoop(true);
    source.setVolume(0.5f);
    source.setPlayOnAwake(true);
}

}  // namespace

void registerDesktopDemo(Engine& engine) {
    // Only the recipe is stored here; the objects are made when the scene is built. The world
    // comes first, as it makes the player the other two steps take.
    engine.scenes().registerScene("DesktopDemo", [](Engine& e) {
        GameObject& player = buildWorld(e);
        buildCamera(e, player);
        buildHud(e, player);
    });
}

}  // namespace bc
