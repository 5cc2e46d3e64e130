/*
 * Tells a run as a player would see it, by comparing each frame with what was remembered from the
 * one before and printing only the differences. look() sets the clock that stamps every line, then
 * goes through scene, panels, texts, store and log. Panels come before texts, because an opening
 * panel records its labels as already printed. A scene load drops the remembered texts and panels,
 * while the store values and the log position carry on.
 */
#include "bot/AutoplayObserver.h"

#include <cctype>
#include <cstdio>
#include <ostream>

#include "director/DirectorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace bc {

namespace {

// The keys whose changes a player notices: the coins, the progress, what is unlocked.
const char* const kWatchedKeys[] = {"TotalScore", "Quest",       "SavedQuest",  "UnlockCar01", "UnlockCar02",
                                    "UnlockCar10", "UnlockCar11", "UnlockCar12", "UnLockPlayer"};

constexpr std::size_t kLongest = 200;
constexpr std::size_t kProblemsKept = 3;

// The object itself counts, and so do inactive buttons, so a closed panel is recognised too.
bool hasButtonBelow(const GameObject& o) {
    if (o.getComponent<Button>()) return true;
    for (const GameObject* c : o.children())
        if (hasButtonBelow(*c)) return true;
    return false;
}

bool hasCanvas(const GameObject& o) {
    for (const auto& c : o.components())
        if (std::string_view(c->typeName()) == "Canvas") return true;
    return false;
}

// Counters and clocks ("03:05", "120", "+20") change all the time; the coins are watched in the store.
bool isCounter(const std::string& text) {
    // The cast keeps isdigit defined for bytes above 127. A single letter makes it a text: "+20"
    // is a counter, "Lap 2" is not. An empty string passes as a counter.
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || std::string_view(" :/%.+-,").find(c) != std::string_view::npos))
            return false;
    return true;
}

bool isShown(const GameObject& o) { return o.activeInHierarchy() && Canvas::isShown(o); }

std::string shorten(std::string text) {
    // News is one line each, so line breaks become spaces. A text of 250 bytes comes out as 203,
    // dots included.
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

void collectTexts(const GameObject& o, std::string& out) {
    // An inactive object or a button ends the walk for all below it, while a disabled Text is only
    // passed over and its children are still read.
    if (!o.activeInHierarchy() || o.getComponent<Button>()) return;
    if (const Text* t = o.getComponent<Text>(); t && t->enabled() && !t->text().empty() && !isCounter(t->text())) {
        if (!out.empty()) out += " / ";
        out += t->text();
    }
    for (const GameObject* c : o.children()) collectTexts(*c, out);
}

}  // namespace

std::string textsUnder(const GameObject& object) {
    std::string out;
    collectTexts(object, out);
    return shorten(out);
}

void AutoplayObserver::print(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.2f] ", clock_);
    out_ << stamp << line << '\n';
    // The latest line and its time are kept for say() as well, so the bot's own lines count as
    // news.
    lastEvent_ = line;
    lastNewsAt_ = clock_;
}

void AutoplayObserver::say(const std::string& line) { print(line); }

void AutoplayObserver::look(double clock) {
    // Set first, since every line printed below is stamped with it; say() between frames uses the
    // same time.
    clock_ = clock;
    // A scene swapped in at the end of the frame has not started yet: what
    // it shows before its start-up is never drawn, so it is looked at next frame.
    if (lookAtScene()) {
        lookAtStore();
        lookAtLog();
        return;
    }
    lookAtPanels();
    lookAtTexts();
    lookAtStore();
    lookAtLog();
}

void AutoplayObserver::lookAtLog() {
    // The log keeps a bounded window of its latest lines: count by line number.
    const std::vector<std::string>& lines = engine_.log().all();
    // The number of the oldest line still kept. With 1000 written and 200 kept it is 800, so a
    // reader left at 750 skips to 800, which is lines[0].
    const std::size_t first = engine_.log().written() - lines.size();
    if (logSeen_ < first) logSeen_ = first;
    for (; logSeen_ < engine_.log().written(); ++logSeen_) {
        const std::string& line = lines[logSeen_ - first];
        if (echoLog_) print("log " + line);
        // Everything but info lines counts as a problem, and the latest three are kept.
        if (line.starts_with("info: ")) continue;
        problems_.push_back(shorten(line));
        if (problems_.size() > kProblemsKept) problems_.erase(problems_.begin());
    }
}

bool AutoplayObserver::lookAtScene() {
    // The count is compared, not the name, so loading the same scene again is news too.
    if (engine_.scenes().loadCount() == loads_) return false;
    loads_ = engine_.scenes().loadCount();
    texts_.clear();
    // All panels start as not shown, so one that is open from the start is announced at the next
    // look.
    findPanels();
    std::string line = "scene " + engine_.scenes().currentScene();
    if (engine_.scenes().currentScene() == "MainScene") line += " (stage " + std::to_string(engine_.settings().getInt("Quest")) + ")";
    print(line);
    return true;
}

void AutoplayObserver::findPanels() {
    panels_.clear();
    for (GameObject* o : engine_.objects()) {
        if (!hasCanvas(*o)) continue;
        // A panel is a direct child of a canvas object that holds a button further down without
        // being one itself. The list is made once per load, with handles, because an object may be
        // destroyed while its entry stays.
        for (GameObject* child : o->children())
            if (!child->getComponent<Button>() && hasButtonBelow(*child))
                panels_.push_back({engine_.handleOf(child), child->name(), false});
    }
}

void AutoplayObserver::lookAtPanels() {
    for (Panel& p : panels_) {
        const GameObject* o = engine_.resolve(p.object);
        const bool shown = o && !o->isPendingDestroy() && isShown(*o);
        if (shown && !p.shown) {
            const std::string says = textsUnder(*o);
            print("panel " + p.name + (says.empty() ? "" : ": " + says));
            // Its labels were just read out; only later changes are news.
            std::vector<const GameObject*> todo{o};
            // The walk takes in hidden labels and those of buttons, so a label that appears later
            // with the same words is not printed again.
            while (!todo.empty()) {
                const GameObject* at = todo.back();
                todo.pop_back();
                if (const Text* t = at->getComponent<Text>()) texts_[at->id()] = t->text();
                for (const GameObject* c : at->children()) todo.push_back(c);
            }
        }
        // Updated on every look, so a panel that closes and opens again is read out again.
        p.shown = shown;
    }
}

void AutoplayObserver::lookAtTexts() {
    const std::optional<DirectorView> gm = directorView(engine_);
    for (Text* t : engine_.findObjectsOfType<Text>()) {
        const GameObject& o = t->gameObject();
        if (!t->enabled() || t->text().empty() || isCounter(t->text()) || !isShown(o)) continue;
        if (o.getComponentInParent<Button>()) continue;
        // The clock and the score change too often to be news, whatever their format.
        if (gm && (t == gm->timerText || t == gm->scoreText)) continue;
        // A new entry is empty and the text here is not, so a first sight always prints. A text
        // hidden and shown again unchanged stays silent.
        std::string& printed = texts_[o.id()];
        if (printed == t->text()) continue;
        printed = t->text();
        if (gm && t == gm->dialogueLine) {
            lastLine_ = shorten(t->text());
            print("line: " + lastLine_);
        } else {
            print("shows: " + shorten(t->text()));
        }
    }
}

void AutoplayObserver::lookAtStore() {
    SettingsStore& store = engine_.settings();
    for (const char* key : kWatchedKeys) {
        std::optional<int> now;
        if (store.hasKey(key)) now = store.getInt(key);
        // The first look only records the starting value; changes are told from then on.
        auto [it, fresh] = keys_.try_emplace(key, now);
        if (fresh || it->second == now) continue;
        // A missing key reads as 0, so an unlock written for the first time prints as 0 -> 1.
        const int before = it->second.value_or(0), after = now.value_or(0);
        it->second = now;
        if (before == after) continue;  // written as it already read
        if (std::string_view(key) == "TotalScore") {
            // Only the plus needs adding: 100 to 250 gives (+150), while 250 to 200 brings its own
            // minus.
            print("coins " + std::to_string(before) + " -> " + std::to_string(after) + " (" +
                  (after >= before ? "+" : "") + std::to_string(after - before) + ")");
        } else {
            print(std::string(key) + " " + std::to_string(before) + " -> " + std::to_string(after));
        }
    }
}

std::vector<std::string> AutoplayObserver::shownPanels() const {
    std::vector<std::string> out;
    for (const Panel& p : panels_) {
        if (!p.shown) continue;
        const GameObject* o = engine_.resolve(p.object);
        // The words are read now, so they may differ from those printed when the panel opened;
        // whether it is shown is as of the last look.
        const std::string says = o ? textsUnder(*o) : std::string();
        out.push_back(p.name + (says.empty() ? "" : ": " + says));
    }
    return out;
}

}  // namespace bc
