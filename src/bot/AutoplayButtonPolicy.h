#pragma once
// What the bot makes of a button it sees: a player reads a button by what
// it does, so the bot reads it by the operation it is bound to (and, for a
// button whose one operation means two things, by its label).
#include <string>
#include <string_view>

namespace bc {

class Button;

enum class ButtonRole {
    Unknown,      // bound to something the bot does not know: left alone, named when it gets stuck
    Meta,         // pause, info, settings, restart, home, shop, rate, ads, skips: never pressed
    Confirm,      // closes a panel or a hint and lets the game go on (OK, Accept, Got it, Continue)
    Action,       // the scene's action buttons (get in, talk, call, pick up, place, paint, ...)
    Skip,         // skips a cutscene or a line: pressed only when nothing else goes on for a while
    Forward,      // the front end's way on towards a level (play, choose car)
    LevelChoice,  // a level of the level selection
    NextLevel,    // the success panel's next-level button
    FinalHome,    // the final success panel's home button
};

struct ButtonRule {
    ButtonRole role = ButtonRole::Unknown;
    int rank = 0;  // among pressable buttons of the roles the bot presses, the highest goes first
};

// The rule for one binding ("GameManager.SelectCar(1)", "Class.field = ..."),
// by its class and operation.
ButtonRule ruleForOperation(std::string_view binding);

// The rule for the button: the first of its bindings the bot presses for,
// else left alone when it knows one of them; the cutscene skip counts as a
// confirmation only where it reads "Continue" (the way on after the
// tutorial pages), otherwise it is a skip.
ButtonRule ruleForButton(const Button& button);

// "Class.Operation" of a binding's description, without argument or value.
std::string operationOf(std::string_view binding);

// The label a player reads on the button: the first text under it.
std::string labelOf(const Button& button);

const char* roleName(ButtonRole role);

}  // namespace bc
