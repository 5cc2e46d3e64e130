#pragma once
// The script of the "Sandbox" scene: a small panel with one of everything the
// driver can look at or act on (plain fields, references, arrays, nested
// records, sprites, a button, a touch target, a timed reveal), so driver
// scripts and tests have a scene that does not change with the game's
// content.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Sprite.h"

namespace bc {

class Animator;
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;

class SandboxPanel : public Behaviour {
public:
    // A named group of the scene's items.
    struct Group {
        std::vector<GameObject*> members;
        int weight = 0;
        std::string label;
    };

    // The store key Press() writes the number of presses to; start() reads it.
    static constexpr const char* kPressesKey = "SandboxPresses";

    BC_COMPONENT(SandboxPanel, Behaviour)
    void inspect(FieldList& in) override;
    const OperationTable& operations() const override;

    void start() override;
    void update() override;

    // Operations (the scene's buttons and touch target, the driver's `call`).
    void Press();          // counts a press: label, store key, sound, event, log line
    void Add(int amount);  // adds to the presses without saving them
    Sequence Reveal();     // after revealDelay game seconds, shows `hidden`
    void Tap();            // the cube's touch: animator parameters and a link
    void Unlock();         // makes the locked button interactable
    void Quit();           // asks the game to quit
    void Break();          // fails with an exception, as a broken script would

    // Plain fields.
    int presses = 0;
    float speed = 2.5f;
    bool ready = false;
    std::string title = "Sandbox";
    float elapsed = 0;       // game seconds since start
    float revealDelay = 2.0f;
    int taps = 0;

    // References, filled by the scene builder.
    Text* label = nullptr;
    Button* pressButton = nullptr;
    Button* lockedButton = nullptr;
    Image* bar = nullptr;  // fills over barSeconds of game time
    GameObject* hidden = nullptr;
    GameObject* tagged = nullptr;
    GameObject* nothing = nullptr;  // never set: a null reference
    Animator* animator = nullptr;
    AudioSource* audio = nullptr;
    std::vector<GameObject*> items;
    std::vector<Group> groups;
    Sprite icon;
    std::vector<Sprite> icons;
    float barSeconds = 4.0f;
};

}  // namespace bc
