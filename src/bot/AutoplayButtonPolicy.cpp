#include "bot/AutoplayButtonPolicy.h"

#include <array>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace bc {

namespace {

struct Entry {
    std::string_view operation;
    ButtonRole role;
    int rank;
};

// Every button the scenes offer, by what it does. Within the roles the bot
// presses, a higher rank goes first: a choice before its confirmation (an
// icon before its place, a paint before OK), a purchase before its
// alternative, so that the way on is tried when the first one changes
// nothing. A class name alone ("ControlTypeFull.") covers all its operations.
constexpr std::array kRules = {
    // Panels and hints that hand the game back.
    Entry{"GameManager.StartOk", ButtonRole::Confirm, 90},
    Entry{"GameManager.infoOk", ButtonRole::Confirm, 90},
    Entry{"GameManager.Resume", ButtonRole::Confirm, 90},
    Entry{"GameManager.okTtorial", ButtonRole::Confirm, 90},
    Entry{"Tutorials.tutorialOk", ButtonRole::Confirm, 90},
    Entry{"GameManager.HideRateus", ButtonRole::Confirm, 80},
    Entry{"mainmenu.AcceptPolicy", ButtonRole::Confirm, 90},
    Entry{"OnBoardMm.OnBoardingMoff", ButtonRole::Confirm, 90},
    Entry{"OnBoardIn.OnBoardingInoff", ButtonRole::Confirm, 90},
    Entry{"OnBoardCr.OnBoardingCroff", ButtonRole::Confirm, 90},
    Entry{"TimedRewardClaimed.close", ButtonRole::Confirm, 80},
    Entry{"mainmenu.HideRateus", ButtonRole::Confirm, 80},
    Entry{"mainmenu.CloseSetting", ButtonRole::Confirm, 70},
    Entry{"mainmenu.CloseReset", ButtonRole::Confirm, 70},
    Entry{"mainmenu.noexit", ButtonRole::Confirm, 70},
    Entry{"Gameplay.NoUnLock", ButtonRole::Confirm, 70},
    Entry{"NotEnoughCoins.close", ButtonRole::Confirm, 70},
    // The action buttons of the game scene.
    Entry{"GameManager.BuyOtherCar", ButtonRole::Action, 60},
    Entry{"GameManager.SelectCar", ButtonRole::Action, 55},
    Entry{"GameManager.sitInTheCar", ButtonRole::Action, 50},
    Entry{"GameManager.LeavTheCar", ButtonRole::Action, 50},
    Entry{"GameManager.TalkForHouse", ButtonRole::Action, 50},
    Entry{"GameManager.callDealear", ButtonRole::Action, 50},
    Entry{"GameManager.bringTeaCup", ButtonRole::Action, 50},
    Entry{"GameManager.PassTeaCup", ButtonRole::Action, 50},
    Entry{"GameManager.collecLagaue", ButtonRole::Action, 50},
    Entry{"GameManager.sitOnTheLift", ButtonRole::Action, 50},
    Entry{"PickObject.PickObjects", ButtonRole::Action, 50},
    Entry{"PickObject.PickAnimationObject", ButtonRole::Action, 50},
    Entry{"PickObject.Pick", ButtonRole::Action, 50},
    Entry{"OnTriggerotherObject.PickObject", ButtonRole::Action, 50},
    Entry{"OnTriggerotherObject.PickAnimationObject", ButtonRole::Action, 50},
    Entry{"BoarderHandle.SelectBox", ButtonRole::Action, 55},
    Entry{"BoarderHandle.SetPositioning", ButtonRole::Action, 50},
    Entry{"BoarderHandle.SelectModel", ButtonRole::Action, 50},
    Entry{"BoarderHandle.SetTexture", ButtonRole::Action, 55},
    Entry{"BoarderHandle.OkFinal", ButtonRole::Action, 50},
    Entry{"BoarderHandle.CloseEditPanel", ButtonRole::Action, 50},
    Entry{"BoarderHandle.Water", ButtonRole::Action, 50},
    // The front end's way to a level.
    Entry{"Gameplay.Playlevel", ButtonRole::Forward, 60},
    Entry{"mainmenu.PlayLevel", ButtonRole::Forward, 50},
    Entry{"Gameplay.ShowCar", ButtonRole::Forward, 40},
    Entry{"CLManager.setLevel", ButtonRole::LevelChoice, 50},
    Entry{"GameManager.nextLevel", ButtonRole::NextLevel, 50},
    Entry{"GameManager.HomeSuccess", ButtonRole::FinalHome, 50},
    // What a player playing on leaves alone.
    Entry{"GameManager.PauseMenue", ButtonRole::Meta, 0},
    Entry{"GameManager.InfoFunction", ButtonRole::Meta, 0},
    Entry{"GameManager.FCameOnOf", ButtonRole::Meta, 0},
    Entry{"GameManager.SkipStartCutScene", ButtonRole::Skip, 20},
    Entry{"GameManager.skip", ButtonRole::Skip, 10},
    Entry{"GameManager.ReStart", ButtonRole::Meta, 0},
    Entry{"GameManager.Home", ButtonRole::Meta, 0},
    Entry{"GameManager.InApp", ButtonRole::Meta, 0},
    Entry{"GameManager.Play_ButtonClickSound", ButtonRole::Meta, 0},
    Entry{"GameManager.RateUs", ButtonRole::Meta, 0},
    Entry{"GameManager.WatchVideo", ButtonRole::Meta, 0},
    Entry{"GameManager.RumMe", ButtonRole::Meta, 0},
    Entry{"GameManager.Running", ButtonRole::Meta, 0},
    Entry{"GameManager.tutorial", ButtonRole::Meta, 0},
    Entry{"GameManager.nottoturial", ButtonRole::Meta, 0},
    Entry{"ControlTypeFull.", ButtonRole::Meta, 0},
    Entry{"VehicleCamera.", ButtonRole::Meta, 0},
    Entry{"RateUsStarManager.", ButtonRole::Meta, 0},
    Entry{"DailyRewardManage.", ButtonRole::Meta, 0},
    Entry{"timescripit.", ButtonRole::Meta, 0},
    Entry{"mainmenu.", ButtonRole::Meta, 0},
    Entry{"Gameplay.", ButtonRole::Meta, 0},
    Entry{"CLManager.", ButtonRole::Meta, 0},
};

bool matches(std::string_view rule, std::string_view operation) {
    if (rule.ends_with('.')) return operation.starts_with(rule);
    return operation == rule;
}

}  // namespace

std::string operationOf(std::string_view binding) {
    const std::size_t end = binding.find_first_of("( =");
    return std::string(binding.substr(0, end));
}

ButtonRule ruleForOperation(std::string_view binding) {
    const std::string operation = operationOf(binding);
    for (const Entry& e : kRules)  // exact names come before the class-wide ones
        if (matches(e.operation, operation)) return {e.role, e.rank};
    return {};
}

std::string labelOf(const Button& button) {
    const Text* text = button.gameObject().getComponentInChildren<Text>(true);
    return text ? text->text() : std::string();
}

ButtonRule ruleForButton(const Button& button) {
    // A button that also does something the bot presses for (the car panel's
    // Play also shows the player) counts by that; one that only does things
    // it leaves alone is left alone.
    ButtonRule best;
    for (const OperationBinding& b : button.bindings()) {
        if (operationOf(b.description()) == "GameManager.SkipStartCutScene" && labelOf(button) == "Continue")
            return {ButtonRole::Confirm, 70};
        const ButtonRule rule = ruleForOperation(b.description());
        if (rule.role != ButtonRole::Unknown && rule.role != ButtonRole::Meta) return rule;
        if (rule.role == ButtonRole::Meta) best = rule;
    }
    return best;
}

const char* roleName(ButtonRole role) {
    switch (role) {
        case ButtonRole::Unknown: return "unknown";
        case ButtonRole::Meta: return "left alone";
        case ButtonRole::Confirm: return "confirm";
        case ButtonRole::Action: return "action";
        case ButtonRole::Skip: return "skip";
        case ButtonRole::Forward: return "forward";
        case ButtonRole::LevelChoice: return "level";
        case ButtonRole::NextLevel: return "next level";
        case ButtonRole::FinalHome: return "final home";
    }
    return "?";
}

}  // namespace bc
