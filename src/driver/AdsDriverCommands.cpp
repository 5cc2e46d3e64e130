/*
 * Lets driver lines steer the simulated ads, consent and network services. Each handler checks its
 * words first, then fetches its service through simulated, and only then changes it, so a refused
 * line leaves the simulation as it was. Refusals leave by c.fail, which throws, while a completed
 * command returns a success response. The handlers hold no state of their own; what they set lives
 * in the services of the engine.
 */
#include "driver/AdsDriverCommands.h"

#include "driver/EngineCommandHandler.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"
#include "platform/services/SimulatedReachability.h"

namespace bc {

namespace {

constexpr std::int64_t kMaxAdDelayFrames = 3600;

// The simulation behind the service T, or a refusal naming the command.
template <class Simulated, class Service>
Simulated& simulated(const DriverCommand& c, const char* what) {
    // The cast gives null both when the engine has no such service and when it has one of another
    // class, so one check refuses both.
    auto* service = dynamic_cast<Simulated*>(c.engine().service<Service>());
    if (!service) c.fail(c.name() + ": the " + what + " is not simulated in this run");
    return *service;
}

bool onOff(const DriverCommand& c, std::size_t i) {
    const std::string& word = c.arg(i);
    if (word == "on") return true;
    if (word == "off") return false;
    // No return is needed here, since fail always throws.
    c.fail(c.name() + ": bad switch '" + word + "' (expected on or off)");
}

Response adsFill(const DriverCommand& c) {
    c.requireArgs(4, 4, "ads fill KIND N on|off");
    std::optional<AdKind> kind = adKindFromName(c.arg(1));
    if (!kind) c.fail("ads: bad kind '" + c.arg(1) + "' (expected banner, native, interstitial or rewarded)");
    // Rewarded ads accept unit 0 alone, while the other kinds go up to kUnitCount - 1.
    const int maxUnit = *kind == AdKind::Rewarded ? 0 : SimulatedAdsSdk::kUnitCount - 1;
    const int unit = static_cast<int>(c.integer(2, 0, maxUnit, "unit"));
    // Read before the service is fetched, so a bad switch word is reported even in a run without
    // simulated ads.
    const bool fills = onOff(c, 3);
    simulated<SimulatedAdsSdk, AdsSdk>(c, "ads SDK").setFill(*kind, unit, fills);
    return Response::success();
}

Response ads(const DriverCommand& c) {
    const char* usage = "ads | ads fill KIND N on|off | ads earn | ads close | ads delay N";
    // A bare command takes the records gathered so far and answers with them.
    if (c.argCount() == 0) return Response::success(simulated<SimulatedAdsSdk, AdsSdk>(c, "ads SDK").takeRecords());
    const std::string& verb = c.arg(0);
    if (verb == "fill") return adsFill(c);
    if (verb == "earn" || verb == "close") {
        c.requireArgs(1, 1, verb == "earn" ? "ads earn" : "ads close");
        SimulatedAdsSdk& sdk = simulated<SimulatedAdsSdk, AdsSdk>(c, "ads SDK");
        // Both calls report false when there is no full-screen ad to act on, which becomes a
        // refusal rather than a silent success.
        if (!(verb == "earn" ? sdk.earn() : sdk.close())) c.fail("ads: no interstitial or rewarded ad is on screen");
        return Response::success();
    }
    if (verb == "delay") {
        c.requireArgs(2, 2, "ads delay N");
        const int frames = static_cast<int>(c.integer(1, 1, kMaxAdDelayFrames, "frame count"));
        simulated<SimulatedAdsSdk, AdsSdk>(c, "ads SDK").setDelay(frames);
        return Response::success();
    }
    c.fail("ads: unknown action '" + verb + "' (usage: " + usage + ")");
}

Response consentFail(const DriverCommand& c) {
    // Only the lower bound is checked, because TEXT may hold spaces: "consent fail load no
    // network" has four arguments, and restAfter(2) yields "no network".
    if (c.argCount() < 3) c.requireArgs(3, 3, "consent fail STEP TEXT");
    std::optional<SimulatedConsentSdk::Step> step = SimulatedConsentSdk::stepFromName(c.arg(1));
    if (!step) c.fail("consent: bad step '" + c.arg(1) + "' (expected update, load or dismiss)");
    std::string text = c.restAfter(2);
    simulated<SimulatedConsentSdk, ConsentSdk>(c, "consent SDK").fail(*step, std::move(text));
    return Response::success();
}

Response consent(const DriverCommand& c) {
    const char* usage = "consent unknown|notrequired|required|obtained | consent noform | consent fail STEP TEXT";
    // With no arguments this call always throws, so arg(0) below has a word to read.
    if (c.argCount() == 0) c.requireArgs(1, 1, usage);
    const std::string& verb = c.arg(0);
    if (verb == "fail") return consentFail(c);
    // The count can be held to one only after fail has branched off, as that form takes more
    // words.
    c.requireArgs(1, 1, usage);
    if (verb == "noform") {
        simulated<SimulatedConsentSdk, ConsentSdk>(c, "consent SDK").setNoForm();
        return Response::success();
    }
    std::optional<ConsentStatus> status = consentStatusFromName(verb);
    if (!status) c.fail("consent: unknown action '" + verb + "' (usage: " + usage + ")");
    simulated<SimulatedConsentSdk, ConsentSdk>(c, "consent SDK").setStatus(*status);
    return Response::success();
}

Response net(const DriverCommand& c) {
    c.requireArgs(1, 1, "net on|off");
    const bool on = onOff(c, 0);
    simulated<SimulatedReachability, Reachability>(c, "network").setNetwork(on);
    return Response::success();
}

}  // namespace

void registerAdsCommands(EngineCommandHandler& handler) {
    handler.registerCommand("ads", ads);
    handler.registerCommand("consent", consent);
    handler.registerCommand("net", net);
}

}  // namespace bc
