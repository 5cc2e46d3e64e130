/*
 * Turns a text as the scripts wrote it into the text to put on screen, for a given language and a
 * given set of controls. Two fixed tables, built on first use, map the exact written text to its
 * English and German wording. shown looks in the table for keys first, if the look asks for keys,
 * then in the general one, and falls back to the written text. The look is kept with the engine as
 * a service of a type private to these functions, so lookOf and setLook are the way to it, and
 * shown takes the look as an argument and keeps no state.
 */
#include "platform/ui/StringTable.h"

#include <map>
#include <memory>

#include "platform/Engine.h"

namespace bc {
namespace {

// One text as written, and what each language shows for it. An empty
// English entry keeps the text as written; an empty German one shows the
// English text. `keys` and `touch` replace the English text where the
// controls matter (the German one follows the same keys).
struct Shown {
    // The rows below fill these two fields by position, English first. A row such as {"", "Laden"}
    // therefore has no English of its own, and the key "Shop" stands in for it, while {"Write to
    // us", "Schreib uns"} replaces the key "Write us" in both languages.
    std::string english;
    // The first field to be looked at when the language is 1. These are plain literals with
    // umlauts, so the bytes stored depend on the character set the source is saved and compiled
    // in, and size() counts bytes, not letters.
    std::string german;
};

using Table = std::map<std::string, Shown, std::less<>>;

// The general table, used for either kind of controls. A key must equal the script's text to the
// last character, as find compares whole strings: the misspellings, doubled dots, the leading
// space before "we can't live here anymore" and the trailing space after "house shifiting.." all
// belong to their keys. Correcting a key makes the lookup miss, and the raw text is shown again.
// Corrections go into the English field instead. Case counts too, so "ok" and "OK" are two rows,
// and a line spoken with "Wife: " in front needs a row apart from the same line without it.
const Table& table() {
    // Built once, on the first call, and constant from then on, so shown can hold pointers to its
    // entries. If two rows had the same key, the map would keep only one of them and give no
    // warning, so search for a key before adding it. Some texts quote others and have to change
    // with them: "Hold RUN to run." keeps the word RUN in German because RUN has no row here,
    // while the German hint for PLAY in the keys table says SPIELEN, which is what the PLAY row
    // gives.
    static const Table t = {
        // Instructions and task lines.
        {"Go to park and get more coins to rent a new House...",
         {"Go to the park and collect more coins to rent a new house.",
          "Geh in den Park und sammle mehr Münzen, um ein neues Haus zu mieten."}},
        {"Your house is damaged . Find the property dealer and talk to him about new house.",
         {"Your house is damaged. Find the property dealer and talk to him about a new house.",
          "Euer Haus ist beschädigt. Finde den Immobilienmakler und sprich mit ihm über ein neues Haus."}},
        {"Children were Playing in the Garden , Suddenly Their Ball goes out on Road Talk to Mom about it.",
         {"The children were playing in the garden when their ball rolled out onto the road. Tell Mom about it.",
          "Die Kinder spielten im Garten, als ihr Ball auf die Straße rollte. Sag es Mama."}},
        {"Some objects are fallen due to Heavy RainFall , Pick and Place them on Their Positions",
         {"The heavy rain knocked some things over. Pick them up and put them back in their places.",
          "Der starke Regen hat einiges umgeworfen. Heb es auf und stell es an seinen Platz zurück."}},
        {"Go and Meet the dealer for new house....",
         {"Go and meet the dealer about a new house.", "Triff dich mit dem Makler wegen eines neuen Hauses."}},
        {"Go and Do shopping in shopping center....",
         {"Go shopping at the shopping centre.", "Geh im Einkaufszentrum einkaufen."}},
        {"Go to your new house...", {"Go to your new house.", "Fahr zu eurem neuen Haus."}},
        {"Sit in your car and go to dealer to visit new House.",
         {"Get in your car and drive to the dealer to see the new house.",
          "Steig ins Auto und fahr zum Makler, um das neue Haus anzusehen."}},
        {"Vist another house with dealear....",
         {"Visit another house with the dealer.", "Besichtige mit dem Makler ein anderes Haus."}},
        {"Pack up your Luggage for house shifiting.. ",
         {"Pack your luggage for the move.", "Pack eure Sachen für den Umzug."}},
        {"Open your packed Luggage and set it.....",
         {"Unpack your luggage and put everything in its place.", "Pack eure Sachen aus und räum alles ein."}},
        {"Set the Luggage & furniture at your new house...",
         {"Arrange the luggage and furniture in your new house.", "Stell Gepäck und Möbel in eurem neuen Haus auf."}},
        {"Now collect all the Box....", {"Now collect all the boxes.", "Sammle jetzt alle Kisten ein."}},
        {"call furniture shop and bring new chairs in your home...",
         {"Call the furniture shop and have new chairs brought to your home.",
          "Ruf das Möbelgeschäft an und lass neue Stühle liefern."}},
        {"Perform this park task to get more coins...",
         {"Do this task in the park to earn more coins.", "Erledige diese Aufgabe im Park, um mehr Münzen zu verdienen."}},
        {"Look out side your childs are happy to play in new ground...",
         {"Look outside: your children are happy playing in the new garden.",
          "Schau hinaus: Die Kinder spielen fröhlich im neuen Garten."}},
        {"Oh now you have not enough amount to rent a new house...",
         {"Oh no, you don't have enough money to rent a new house.",
          "Oh nein, ihr habt nicht genug Geld, um ein neues Haus zu mieten."}},
        {" we can't live here anymore. Call the Dealer for new house at ground floor..",
         {"We can't live here any more. Call the dealer about a new house on the ground floor.",
          "Hier können wir nicht mehr wohnen. Ruf den Makler wegen eines Hauses im Erdgeschoss an."}},
        {"Collect coins in the park and come back.", {"", "Sammle Münzen im Park und komm zurück."}},
        {"Walk into the light column.", {"", "Geh in die Lichtsäule."}},
        {"Watch the timer. Good luck!", {"", "Behalte die Uhr im Blick. Viel Glück!"}},
        {"Hold RUN to run.", {"", "Halte RUN gedrückt, um zu rennen."}},
        {"Buttons appear when there is something to do. Finish before the timer runs out.",
         {"", "Knöpfe erscheinen, wenn es etwas zu tun gibt. Werde fertig, bevor die Zeit abläuft."}},
        {"The ball is on the road! Go and tell Mom.", {"", "Der Ball ist auf der Straße! Sag es Mama."}},
        // Dialogue lines whose English needs mending.
        {"Yes I find it...", {"Yes, I found it...", "Ja, ich habe es gefunden..."}},
        {"Husband: Yes I found it...", {"Husband: Yes, I found it...", "Ehemann: Ja, ich habe es gefunden..."}},
        {"It seems very expansive though..", {"It seems very expensive, though...", "Es scheint aber sehr teuer..."}},
        {"Loard! Hury up call him....", {"Lord! Hurry up and call him...", "Lord! Beeil dich und ruf ihn an..."}},
        {"Wife: Harry! Hurry up call him....", {"Wife: Harry! Hurry up and call him...", "Ehefrau: Harry! Beeil dich und ruf ihn an..."}},
        {"Wife: Harry you find any house for rent??",
         {"Wife: Harry, have you found a house to rent?", "Ehefrau: Harry, hast du ein Haus zur Miete gefunden?"}},
        {"Wife: I dont Like this house there is no garden here.....",
         {"Wife: I don't like this house. There's no garden here...", "Ehefrau: Dieses Haus gefällt mir nicht. Hier gibt es keinen Garten..."}},
        {"Wife: Now I will call dealer and ask him for the house that is on ground floor....",
         {"Wife: Now I'll call the dealer and ask him about the house on the ground floor...",
          "Ehefrau: Ich rufe jetzt den Makler an und frage nach dem Haus im Erdgeschoss..."}},
        {"Wife: Ok when we are going to visit the House?",
         {"Wife: OK, when are we going to see the house?", "Ehefrau: Gut, wann sehen wir uns das Haus an?"}},
        {"Ok when we are going to visit the House?",
         {"OK, when are we going to see the house?", "Gut, wann sehen wir uns das Haus an?"}},
        {"I will the dealer then we visit the house....",
         {"I'll call the dealer, then we'll visit the house...", "Ich rufe den Makler an, dann sehen wir uns das Haus an..."}},
        {"Husband: I will call the dealer then we will visit the house....",
         {"Husband: I'll call the dealer, then we'll visit the house...",
          "Ehemann: Ich rufe den Makler an, dann sehen wir uns das Haus an..."}},
        {"Husband: Ok...what do you want now?", {"Husband: OK... what do you want now?", "Ehemann: Gut... was möchtest du jetzt?"}},
        {"Child: Mom playing area of this house is too small I cannot play here.",
         {"Child: Mom, there's too little room to play in this house. I can't play here.",
          "Kind: Mama, in diesem Haus ist zu wenig Platz zum Spielen."}},
        {"Client: Hello Mr.Peter I am Lord", {"Client: Hello, Mr Peter. I am Lord.", "Kunde: Hallo, Herr Peter. Ich bin Lord."}},
        {"Client: Hello...am i talking to Mr.Peter?",
         {"Client: Hello... am I speaking to Mr Peter?", "Kunde: Hallo... spreche ich mit Herrn Peter?"}},
        {"Client: How much for this??", {"Client: How much is this?", "Kunde: Wie viel kostet das?"}},
        {"Client: I have Seen the advertisement of a house on rent. I want that",
         {"Client: I've seen the advertisement for a house to rent. I'd like that one.",
          "Kunde: Ich habe die Anzeige für ein Miethaus gesehen. Das möchte ich."}},
        {"Client: I have order some chiars .how much time it will take to reach my home",
         {"Client: I've ordered some chairs. How long will they take to reach my home?",
          "Kunde: Ich habe Stühle bestellt. Wie lange dauert die Lieferung?"}},
        {"Client: Ok take your money", {"Client: OK, here is your money.", "Kunde: Gut, hier ist Ihr Geld."}},
        {"Client: Will you please show us the House that is at Groud Floor.",
         {"Client: Could you please show us the house on the ground floor?",
          "Kunde: Könnten Sie uns bitte das Haus im Erdgeschoss zeigen?"}},
        {"Client: ok...We will come tomorrow....", {"Client: OK... we'll come tomorrow.", "Kunde: Gut... wir kommen morgen."}},
        {"Client: ok...thanks....", {"Client: OK... thanks.", "Kunde: Gut... danke."}},
        {"Client: ok...we will come to you tomorrow", {"Client: OK... we'll come to you tomorrow.", "Kunde: Gut... wir kommen morgen zu Ihnen."}},
        {"Client:We will shift here tomorrow", {"Client: We'll move in tomorrow.", "Kunde: Wir ziehen morgen ein."}},
        {"Client:ok..", {"Client: OK.", "Kunde: Gut."}},
        {"Client:ok....nice", {"Client: OK... nice.", "Kunde: Gut... schön."}},
        {"Client:yes we liked it", {"Client: Yes, we like it.", "Kunde: Ja, es gefällt uns."}},
        {"Dealer: O yes. A new client. Good day!!", {"Dealer: Oh yes, a new client. Good day!", "Makler: Oh, ein neuer Kunde. Guten Tag!"}},
        {"Dealer: Ok Sir! can you meet me tomorrow at 10:00 AM. i will show you that House...",
         {"Dealer: Certainly, sir! Can you meet me tomorrow at 10 a.m.? I'll show you the house.",
          "Makler: Gern! Können Sie mich morgen um 10 Uhr treffen? Dann zeige ich Ihnen das Haus."}},
        {"Dealer: Yes. meet me tomorrow.....I will show you..",
         {"Dealer: Yes. Meet me tomorrow and I'll show you.", "Makler: Ja. Treffen Sie mich morgen, dann zeige ich es Ihnen."}},
        {"Dealer: Yes....Mr Lord....How can I help you?",
         {"Dealer: Yes, Mr Lord. How can I help you?", "Makler: Ja, Herr Lord. Wie kann ich Ihnen helfen?"}},
        {"Dealer: Yes....peter speaking....How can I help you?",
         {"Dealer: Yes, Peter speaking. How can I help you?", "Makler: Ja, hier Peter. Wie kann ich Ihnen helfen?"}},
        {"Dealer: sir vehicle is on way to your home...",
         {"Dealer: Sir, the van is on its way to your home.", "Makler: Der Lieferwagen ist auf dem Weg zu Ihnen."}},
        {"Dealer:Do you Like this house?", {"Dealer: Do you like this house?", "Makler: Gefällt Ihnen dieses Haus?"}},
        {"Dealer:Let's come I show you the Kitchen....", {"Dealer: Come, I'll show you the kitchen.", "Makler: Kommen Sie, ich zeige Ihnen die Küche."}},
        {"Dealer:Let's come I show you the bedroom..", {"Dealer: Come, I'll show you the bedroom.", "Makler: Kommen Sie, ich zeige Ihnen das Schlafzimmer."}},
        {"Dealer:Let's come I show you the kitchen", {"Dealer: Come, I'll show you the kitchen.", "Makler: Kommen Sie, ich zeige Ihnen die Küche."}},
        {"Dealer:Lets go inside the house", {"Dealer: Let's go inside the house.", "Makler: Gehen wir ins Haus."}},
        {"Dealer:Ok..", {"Dealer: OK.", "Makler: Gut."}},
        {"Dealer:So when did you want shift here?", {"Dealer: So when would you like to move in?", "Makler: Wann möchten Sie denn einziehen?"}},
        {"Dealer:This is Garden..", {"Dealer: This is the garden.", "Makler: Das ist der Garten."}},
        {"Dealer:This is hall..", {"Dealer: This is the hall.", "Makler: Das ist die Diele."}},
        {"Dealer:This is the BedRoom....", {"Dealer: This is the bedroom.", "Makler: Das ist das Schlafzimmer."}},
        {"Dealer:This is the bed room..", {"Dealer: This is the bedroom.", "Makler: Das ist das Schlafzimmer."}},
        {"Dealer:This is your kitchen", {"Dealer: This is your kitchen.", "Makler: Das ist Ihre Küche."}},
        {"ShopKeeper: 10 dollar sir...", {"Shopkeeper: Ten dollars, sir.", "Verkäufer: Zehn Dollar, bitte."}},
        {"Customer: Please give me your contact number, My Partner will contact you tomorrow",
         {"Customer: Please give me your number. My partner will contact you tomorrow.",
          "Kunde: Geben Sie mir bitte Ihre Nummer. Mein Partner meldet sich morgen."}},
        {"I'll talk to my husband about it..", {"I'll talk to my husband about it.", "Ich rede mit meinem Mann darüber."}},
        {"Let's go somewhere else..", {"Let's go somewhere else.", "Gehen wir woanders hin."}},
        {"Let's just look around more..", {"Let's look around some more.", "Sehen wir uns noch weiter um."}},
        {"Hmm. this looks like a nice house.", {"Hmm, this looks like a nice house.", "Hm, das sieht nach einem schönen Haus aus."}},
        {"Husband: ok", {"Husband: OK.", "Ehemann: Gut."}},
        {"ok", {"OK", "OK"}},
        // The screens' own words.
        {"OK", {"", "OK"}},          {"Back", {"", "Zurück"}},       {"Next", {"", "Weiter"}},
        {"Restart", {"", "Neustart"}}, {"Home", {"", "Menü"}},       {"Shop", {"", "Laden"}},
        {"Resume", {"", "Weiter"}},  {"Paused", {"", "Pause"}},      {"Settings", {"", "Einstellungen"}},
        {"Sound", {"", "Ton"}},      {"Privacy Settings", {"", "Datenschutz"}},
        {"Your task", {"", "Deine Aufgabe"}}, {"Level complete!", {"", "Level geschafft!"}},
        {"Time is up!", {"", "Die Zeit ist um!"}}, {"Your family has a new home!", {"", "Deine Familie hat ein neues Zuhause!"}},
        {"Do you like the game?", {"", "Gefällt dir das Spiel?"}}, {"Rate", {"", "Bewerten"}},
        {"Write us", {"Write to us", "Schreib uns"}}, {"Rate Us", {"", "Bewerten"}}, {"PLAY", {"", "SPIELEN"}},
        {"Reset", {"", "Zurücksetzen"}}, {"Reset Game", {"", "Spiel zurücksetzen"}},
        {"Your levels and coins will be lost. Reset the game?",
         {"", "Deine Level und Münzen gehen verloren. Spiel zurücksetzen?"}},
        {"Cancel", {"", "Abbrechen"}}, {"Quit Game?", {"", "Spiel beenden?"}}, {"Do you really want to leave?", {"", "Willst du wirklich gehen?"}},
        {"Stay", {"", "Bleiben"}},   {"Quit", {"", "Beenden"}},      {"Daily Reward", {"", "Tagesbelohnung"}},
        {"Free Coins", {"", "Gratis-Münzen"}}, {"Claim 30", {"", "30 holen"}}, {"Select Level", {"", "Level wählen"}},
        {"Skip Level (Video)", {"", "Level überspringen (Video)"}}, {"Choose Your Family", {"", "Wähle deine Familie"}},
        {"Choose Your Car", {"", "Wähle dein Auto"}}, {"Choose Car", {"", "Auto wählen"}}, {"Buy", {"", "Kaufen"}},
        {"Loading...", {"", "Laden..."}}, {"Accept", {"", "Annehmen"}}, {"Privacy Policy", {"", "Datenschutzerklärung"}},
        {"Get in", {"", "Einsteigen"}}, {"Get out", {"", "Aussteigen"}}, {"Pick up", {"", "Aufheben"}},
        {"Pack up", {"", "Einpacken"}}, {"Talk", {"", "Reden"}},     {"Call", {"", "Anrufen"}},
        {"Take tea", {"", "Tee nehmen"}}, {"Give tea", {"", "Tee reichen"}}, {"Ride the lift", {"", "Aufzug fahren"}},
        {"Place here", {"", "Hier abstellen"}}, {"Camera behind", {"", "Kamera hinter"}},
        {"Not Enough Coins", {"Not enough coins", "Nicht genug Münzen"}}, {"Skip", {"", "Überspringen"}},
        {"Welcome!", {"", "Willkommen!"}}, {"Welcome back!", {"", "Willkommen zurück!"}}, {"Got it", {"", "Verstanden"}},
        {"Continue", {"", "Weiter"}}, {"No Thanks", {"No, thanks", "Nein, danke"}},
    };
    // Returned by reference: the map is a function static, so it outlives the call and is not
    // copied for each lookup.
    return t;
}

// Texts that speak of the phone's controls, as the window's keys and a pad name them.
const Table& keysTable() {
    // The keys here are the touch wordings the scripts use, and the English field holds the same
    // hint for keyboard, mouse and pad. None of the English fields is empty, since an empty one
    // would bring back the written text with its joystick or tapping. With touch controls this
    // table is not read at all: "Tap what glows" then comes back as written, and with keys it
    // becomes "Click what glows". A key found here hides a row with the same key in the general
    // table, for both languages.
    static const Table t = {
        {"Move the joystick to walk.",
         {"Walk with W, A, S and D (or the arrow keys, or a pad's left stick).",
          "Geh mit W, A, S und D (oder den Pfeiltasten oder dem linken Stick)."}},
        {"Walk with the joystick. The light column, the minimap and the arrows show the next goal.",
         {"Walk with W, A, S and D (or a pad's left stick); drag with the right mouse button to look round. The light "
          "column, the minimap and the arrows show the next goal.",
          "Geh mit W, A, S und D (oder dem linken Stick); zieh mit der rechten Maustaste, um dich umzusehen. Lichtsäule, "
          "Karte und Pfeile zeigen das nächste Ziel."}},
        {"Tap what glows", {"Click what glows", "Klick auf das, was leuchtet"}},
        {"Tap the bench to paint it", {"Click the bench to paint it", "Klick auf die Bank, um sie zu streichen"}},
        {"Tap the fallen object, then tap its place. Branches and leaves: tap to lift, tap again to drop.",
         {"Click the fallen object, then click its place. Branches and leaves: click to lift, click again to drop.",
          "Klick auf das Umgefallene, dann auf seinen Platz. Äste und Laub: klicken zum Aufheben, noch einmal zum Ablegen."}},
        {"Tap PLAY to start your family's story. Claim free coins every day on the left.",
         {"Click PLAY (or press Enter) to start your family's story. Claim free coins every day on the left.",
          "Klick auf SPIELEN, um die Geschichte deiner Familie zu beginnen. Links gibt es jeden Tag Gratis-Münzen."}},
    };
    return t;
}

// Carries the look of one engine, so two engines can show different languages at the same time.
// The type sits in the unnamed namespace, so other source files cannot name it and have to go
// through lookOf and setLook.
struct LookService {
    virtual ~LookService() = default;  // services are told apart by type
    // Starts as a default TextLook, language 0 with keys, the same value lookOf returns while no
    // service has been set.
    TextLook look;
};

}  // namespace

// The position in this list is the language number in TextLook, so the order is fixed: 0 is the
// default and shown tests for 1 to pick German. A further language needs more than a name here: it
// also needs its own field in Shown and its own case in shown, otherwise choosing it gives the
// English texts.
const std::vector<std::string>& StringTable::languages() {
    static const std::vector<std::string> names = {"English", "Deutsch"};
    return names;
}

// Works in two steps: find the entry for the written text, then pick the wording from it. For
// "Shop", language 0 gives "Shop" and language 1 gives "Laden"; for "Write us" they give "Write to
// us" and "Schreib uns". The result is a new string, so the caller may keep it after the written
// text is gone. Pass the text as the scripts wrote it, not one already shown: "Laden" is not a key
// and would stay German in every language.
std::string StringTable::shown(const std::string& written, const TextLook& look) {
    const Shown* entry = nullptr;
    // The keys table goes first because its wording must win where it has one. Most texts do not
    // speak of controls, miss here and go on to the general table, so a text needs a row in the
    // keys table only if its wording differs with keys.
    if (look.controls == Controls::Keys)
        if (auto it = keysTable().find(written); it != keysTable().end()) entry = &it->second;
    // Reached with entry still null either because the look asks for touch or because the keys
    // table has no such row. The check keeps a row found above from being replaced.
    if (!entry)
        if (auto it = table().find(written); it != table().end()) entry = &it->second;
    // Numbers, timers and names end here unchanged, so callers can pass any text through without
    // first asking whether it has a row. It also guards the uses of entry below.
    if (!entry) return written;
    // Both choices are existing const strings, so the reference binds to one of them without a
    // copy. It stays valid to the end of the function, since written belongs to the caller and the
    // entry to a static table.
    const std::string& english = entry->english.empty() ? written : entry->english;
    // The only language tested for is 1. Another number, also one outside the list of languages
    // such as 5 or -1, is not an error and gives the English text, as does a German field left
    // empty.
    if (look.language == 1 && !entry->german.empty()) return entry->german;
    return english;
}

// Returns a copy, so changing the result has no effect on the engine until it is handed to
// setLook. Reading does not create the service, which lets this work on a const engine.
TextLook StringTable::lookOf(const Engine& engine) {
    const auto* service = engine.service<LookService>();
    // Without a service the answer is the default look, English with keys, so callers need not
    // call setLook first.
    return service ? service->look : TextLook{};
}

// Replaces the whole look, not just one part. To change only the language, start from lookOf, set
// language in that copy and pass it back; a fresh TextLook with language 1 would also put the
// controls back to keys. The language number is stored unchecked, and shown treats an unknown one
// as English.
void StringTable::setLook(Engine& engine, TextLook look) {
    auto* service = engine.service<LookService>();
    // The service is made on the first call only; later calls write into the one already there.
    if (!service) {
        engine.setService(std::make_shared<LookService>());
        // The pointer fetched at the top is still null here, so it is looked up again after the
        // service has been handed over.
        service = engine.service<LookService>();
    }
    // Only stores the value. Texts already returned by shown keep their wording; the new look
    // counts from the next time one is asked for.
    service->look = look;
}

}  // namespace bc
