/*
 * Builds the sandbox scene in code: a panel script on a root object, then a canvas of controls,
 * then the objects of the world. Both builders receive the same panel, store pointers to what they
 * create in its fields and bind buttons and the cube's touch to its operations by name. The panel
 * therefore has to exist before either builder runs.
 */
#include "content/SandboxScene.h"

#include <string>

#include "content/SandboxPanel.h"
#include "content/UiKit.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/TouchSelection.h"

namespace bc {

namespace {

// The buttons stand in a row, each clear of the others, so a press at any
// of them lands on that one.
Button& addButton(Engine& e, const std::string& name, GameObject& parent, float x) {
    // Buttons are 160 wide and the row's callers step x by 180 from 40, which leaves a gap of 20
    // between neighbours.
    return ui::button(e, name, parent, {x, 100, 160, 60}, "", ui::kWhite);
}

void buildUi(Engine& e, SandboxPanel& panel) {
    GameObject& canvas = ui::canvas(e, "Canvas");
    panel.label = &ui::label(e, "Label", canvas, ui::top({0, 20}, {600, 40}), "", 24, Color{0.2f, 0.4f, 0.6f, 1.0f});

    panel.pressButton = &addButton(e, "PressButton", canvas, 40);
    panel.pressButton->bind(panel, "Press");
    panel.lockedButton = &addButton(e, "LockedButton", canvas, 220);
    // Bound to the same operation as the first button, so after Unlock() a press here counts as
    // well.
    panel.lockedButton->bind(panel, "Press");
    panel.lockedButton->setInteractable(false);
    addButton(e, "UnboundButton", canvas, 400);
    // The bound argument reaches Add() as its amount, so one press raises the count by 5.
    addButton(e, "AddButton", canvas, 580).bind(panel, "Add", 5);

    GameObject& faded = ui::node(e, "Faded", canvas, {760, 0, 200, 200});
    CanvasGroup& group = faded.addComponent<CanvasGroup>();
    group.setAlpha(0.5f);
    // Set on the group, while the button inside keeps its own interactable state and a normal
    // binding.
    group.setInteractable(false);
    addButton(e, "FadedButton", faded, 0).bind(panel, "Press");

    // One button under a picture, and one with its left half under another.
    ui::button(e, "CoveredButton", canvas, {40, 300, 160, 60}, "", ui::kWhite).bind(panel, "Press");
    // Spans x 30 to 210 and y 290 to 370, which is 10 beyond the button on each side. It is
    // created after the button it covers.
    ui::image(e, "Cover", canvas, {30, 290, 180, 80}, ui::kGrey);
    ui::button(e, "HalfCoveredButton", canvas, {220, 300, 160, 60}, "", ui::kWhite).bind(panel, "Press");
    // Covers x 220 to 300 and leaves 300 to 380 of the button clear, so the point pressed decides
    // what is hit.
    ui::image(e, "HalfCover", canvas, {220, 300, 80, 60}, ui::kGrey);

    panel.bar = &ui::image(e, "Bar", canvas, {40, 640, 1200, 30}, Color{0, 1, 0, 0.75f}, "bar");
    panel.bar->setFillMethod(Image::FillMethod::Horizontal);
    // Starts empty; the panel's update() fills it from here.
    panel.bar->setFillAmount(0);
}

void buildWorld(Engine& e, SandboxPanel& panel) {
    GameObject& hidden = e.createObject("Hidden");
    e.createObject("HiddenChild", &hidden);
    // Only the parent is switched off, and Reveal() later switches on this same object.
    hidden.setActive(false);
    panel.hidden = &hidden;

    GameObject& beacon = e.createObject("Beacon");
    beacon.setTag("SandboxTag");
    beacon.transform().setPosition(Vec3(-4, 0, 8));
    panel.tagged = &beacon;

    GameObject& shelf = e.createObject("Items");
    for (int i = 0; i < 3; ++i) {
        GameObject& item = e.createObject("Item" + std::to_string(i), &shelf);
        // The inclusive bound gives each item one part more than its index: Item0 has one, Item1
        // two and Item2 three.
        for (int k = 0; k <= i; ++k) e.createObject("Item" + std::to_string(i) + "Part" + std::to_string(k), &item);
        panel.items.push_back(&item);
    }
    // Reads items 0 to 2, so it must follow the loop above. The groups point at the same objects
    // rather than at new ones.
    panel.groups = {
        {{panel.items[0], panel.items[1]}, 3, "first"},
        {{panel.items[2]}, 7, "second"},
    };

    GameObject& cube = e.createObject("Cube");
    cube.transform().setPosition(Vec3(1, 2, 3));
    cube.transform().setEulerAngles(Vec3(0, 45, 0));
    cube.addComponent<MeshRenderer>();
    // Tap() sets its parameters on this animator, so touching the cube acts on the cube itself.
    panel.animator = &cube.addComponent<Animator>();
    cube.addComponent<TouchSelection>().bind(panel, "Tap");

    GameObject& sphere = e.createObject("Sphere");
    sphere.addComponent<TouchSelection>();  // selectable by nothing: not bound
}

void buildSandbox(Engine& e) {
    GameObject& root = e.createObject("SandboxPanel");
    SandboxPanel& panel = root.addComponent<SandboxPanel>();
    panel.audio = &root.addComponent<AudioSource>();
    panel.icon = Sprite{"star"};
    panel.icons = {Sprite{"soundOn"}, Sprite{"soundOff"}};
    buildUi(e, panel);
    buildWorld(e, panel);
}

}  // namespace

// Only hands over the builder function; no sandbox object is created at this point.
void registerSandboxScene(Engine& engine) { engine.scenes().registerScene("Sandbox", buildSandbox); }

}  // namespace bc
