/*
 * Counts presses, fills a bar with game time and reveals a hidden object after a delay. start()
 * loads the stored count and launches the timed reveal, while update() drives the bar from the
 * elapsed time. Press() and Add() share the count and the label, but only Press() writes the count
 * to the settings. The references are used directly, so the scene must fill them before these
 * methods run.
 */
#include "content/SandboxPanel.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {

void SandboxPanel::inspect(FieldList& in) {
    in.field("presses", presses);
    in.field("speed", speed);
    in.field("ready", ready);
    in.field("title", title);
    in.field("elapsed", elapsed);
    in.field("revealDelay", revealDelay);
    in.field("taps", taps);
    in.ref("label", label);
    in.ref("pressButton", pressButton);
    in.ref("lockedButton", lockedButton);
    in.ref("bar", bar);
    in.ref("hidden", hidden);
    in.ref("tagged", tagged);
    in.ref("nothing", nothing);
    in.ref("animator", animator);
    in.ref("audio", audio);
    in.refs("items", items);
    in.nested("groups", groups, [](FieldList& g, Group& group) {
        g.refs("members", group.members);
        g.field("weight", group.weight);
        g.field("label", group.label);
    });
    in.sprite("icon", icon);
    in.sprites("icons", icons);
}

const OperationTable& SandboxPanel::operations() const {
    // Built on the first call and shared by all panels, since it holds member pointers and no
    // instance. The sandbox scene binds by the names "Press", "Add" and "Tap", so a rename here
    // must be repeated there.
    static const auto table = makeOperations<SandboxPanel>({
        {"Press", &SandboxPanel::Press},
        {"Add", &SandboxPanel::Add},
        {"Reveal", &SandboxPanel::Reveal},
        {"Tap", &SandboxPanel::Tap},
        {"Unlock", &SandboxPanel::Unlock},
        {"Quit", &SandboxPanel::Quit},
        {"Break", &SandboxPanel::Break},
    });
    return table;
}

void SandboxPanel::start() {
    presses = engine().settings().getInt(kPressesKey);
    ready = true;
    label->setText("Ready");
    // Started last, so "Ready" stays on the label until the delay has passed, unless a press
    // changes it first.
    startSequence(Reveal());
}

void SandboxPanel::update() {
    elapsed += engine().deltaTime();
    // With barSeconds at 4, one second gives 0.25 and four seconds give 1; the cap holds the bar
    // full after that. barSeconds must not be zero.
    bar->setFillAmount(std::min(1.0f, elapsed / barSeconds));
}

void SandboxPanel::Press() {
    // Raised first, so the label, the stored value and the log line all carry the new number.
    ++presses;
    label->setText("Pressed " + std::to_string(presses));
    engine().settings().setInt(kPressesKey, presses);
    audio->playOneShot("click");
    engine().analytics().logEvent("sandbox_press");
    engine().log().info("Sandbox pressed " + std::to_string(presses) + " times");
}

void SandboxPanel::Add(int amount) {
    // The sum reaches the store with the next Press(): from 3, Add(5) gives 8, and the press then
    // stores 9.
    presses += amount;
    label->setText("Pressed " + std::to_string(presses));
}

Sequence SandboxPanel::Reveal() {
    co_await wait(revealDelay);
    hidden->setActive(true);
    label->setText("Revealed");
}

void SandboxPanel::Tap() {
    ++taps;
    animator->setBool("tapped", true);
    animator->setInteger("taps", taps);
    animator->setLayerWeight(1, 0.5f);
    engine().links().open("https://example.org/sandbox");
}

void SandboxPanel::Unlock() { lockedButton->setInteractable(true); }

void SandboxPanel::Quit() { engine().requestQuit(); }

void SandboxPanel::Break() { throw std::runtime_error("the sandbox broke on purpose"); }

}  // namespace bc
