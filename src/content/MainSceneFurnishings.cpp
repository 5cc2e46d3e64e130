/*
 * Lists extra furniture as plain data and creates no scene objects itself. furnishings() passes
 * one vector through four helpers, one each for the old home, the new home, the other house and
 * the offices, and each appends its entries. An entry made by piece() pairs the name of a parent
 * object with a prop, its spot, heading, box size and paint. The parent is held only as text, so a
 * misspelt name still compiles.
 */
#include "content/MainSceneFurnishings.h"

#include "content/Places.h"
#include "content/StageKit.h"

namespace bc::content {

using namespace places;
using namespace kit;

namespace {

// Sizes are the models' own, so a piece's box is where it stands.
constexpr Vec3 kChair{0.5f, 0.9f, 0.5f};
// Width, height and depth before the heading is applied: facing east or west, the 0.7 width runs
// along z and the 0.66 depth along x.
constexpr Vec3 kFridge{0.7f, 1.8f, 0.66f};
constexpr Vec3 kTv{1.4f, 1.25f, 0.44f};
// The footprint is square, so the plants can all use heading 0.
constexpr Vec3 kPlant{0.5f, 1.2f, 0.5f};
constexpr Vec3 kWardrobe{1.5f, 2.0f, 0.6f};
constexpr Vec3 kSuitcase{0.45f, 0.72f, 0.25f};

// Both strings are taken by value and moved on, so a helper can pass the same local parent name
// repeatedly. Paint falls back to wood when left out, as for the chairs at the kitchen tables.
Furnishing piece(std::string within, std::string name, Vec3 at, float heading, Vec3 size, Paint paint = Paint::Wood) {
    return {std::move(within), thing(std::move(name), {at, heading}, boxLook(size, paint))};
}

void oldHome(std::vector<Furnishing>& out) {
    const std::string living = "A's interior dressing", kitchen = "A's kitchen furniture";
    out.push_back(piece(living, "A's TV", A(-4.8f, 4.35f), kNorth, kTv, Paint::Furniture));
    out.push_back(piece(living, "A's living-room plant", A(-6.5f, 15.5f), 0, kPlant, Paint::Plant));
    // This chair and the next share z 7 and face each other across x 4.5, each 0.95 from it; shift
    // them together with the table.
    out.push_back(piece(kitchen, "A's kitchen chair by the wall", A(5.45f, 7), kWest, kChair));
    out.push_back(piece(kitchen, "A's kitchen chair by the hall", A(3.55f, 7), kEast, kChair));
    out.push_back(piece(kitchen, "A's fridge", A(6.55f, 8.1f), kWest, kFridge, Paint::Furniture));
    out.push_back(piece("A's bedroom furniture", "A's bedside table", A(6, 14.75f), kSouth, {0.5f, 0.5f, 0.4f}));
    // Same spot as the bedside table, raised by 0.5, the table's height. Both hang under the same
    // group, so the lamp is not left floating when the furniture is hidden.
    out.push_back(piece("A's bedroom furniture", "A's bedside lamp", A(6, 14.75f, 0.5f), 0, {0.22f, 0.33f, 0.22f}, Paint::Prop));
    out.push_back(piece("A's hall furniture", "A's hall plant", A(1.5f, 14.5f), 0, kPlant, Paint::Plant));
    // The packing has begun: a suitcase lies open beside the bed, and goes
    // with the bedroom's furniture when the room is packed.
    out.push_back(piece("A's bedroom furniture", "A's open suitcase", A(2.8f, 14.1f), 0, {0.45f, 0.12f, 1.2f}, Paint::Luggage));
}

void newHome(std::vector<Furnishing>& out) {
    const std::string living = "HallnewHome";
    out.push_back(piece(living, "D's TV", D(-8.5f, 0.5f), kNorth, kTv, Paint::Furniture));
    out.push_back(piece(living, "D's living-room rug", D(-8, 4.2f), 0, {2.6f, 0.02f, 1.8f}, Paint::Luggage));
    out.push_back(piece(living, "D's floor lamp", D(-11.5f, 7.5f), 0, {0.3f, 1.6f, 0.3f}, Paint::Prop));
    out.push_back(piece(living, "the side table by the armchair", D(-4.8f, 7.2f), 0, {0.48f, 0.5f, 0.48f}));
    out.push_back(piece(living, "D's living-room plant", D(-11.5f, 0.6f), 0, kPlant, Paint::Plant));
    // Turned west, its 1.5 width spans z 6.15 to 7.65, which leaves the first suitcase, ending at
    // z 5.975, just clear of it.
    out.push_back(piece("BedRoomnewHome", "D's wardrobe", D(-0.45f, 6.9f), kWest, kWardrobe));
    // Moved in, not yet unpacked: the suitcases stand against the wall by the wardrobe.
    out.push_back(piece("BedRoomnewHome", "D's suitcase by the wardrobe", D(-0.3f, 5.75f), kWest, kSuitcase, Paint::Luggage));
    // The suitcases are 0.45 wide and stand 0.5 apart along z, so 0.05 remains between them.
    out.push_back(piece("BedRoomnewHome", "D's suitcase by the window", D(-0.3f, 5.25f), kWest, kSuitcase, Paint::Luggage));
    out.push_back(piece("KitchennewHome", "D's fridge", D(-0.6f, -7.35f), kNorth, kFridge, Paint::Furniture));
    // Set 2 m apart on the same x, this chair and the next face each other.
    out.push_back(piece("place D", "D's garden chair by the flowers", D(-14, 4), kSouth, kChair, Paint::Furniture));
    out.push_back(piece("place D", "D's garden chair by the path", D(-14, 2), kNorth, kChair, Paint::Furniture));
}

void otherHouse(std::vector<Furnishing>& out) {
    const std::string f = "place F";
    out.push_back(piece(f, "F's sofa", F(-7.2f, 10.5f), kEast, {1.9f, 0.8f, 0.9f}, Paint::Furniture));
    // The sofa's front is at x -6.75 and this table's near edge at -5.6, leaving 1.15 to walk
    // through.
    out.push_back(piece(f, "F's coffee table", F(-5.2f, 10.5f), kEast, {1.2f, 0.5f, 0.8f}));
    out.push_back(piece(f, "F's wardrobe", F(-7.6f, 3), kEast, kWardrobe));
    out.push_back(piece(f, "F's child's bed", F(6.5f, 1.5f), kSouth, {1.0f, 1.0f, 1.95f}, Paint::Furniture));
    out.push_back(piece(f, "F's fridge", F(7.5f, 10.6f), kWest, kFridge, Paint::Furniture));
    out.push_back(piece(f, "F's kitchen table", F(5.5f, 9.3f), 0, {1.2f, 0.75f, 1.2f}));
    // The chair's centre lies 0.85 from the table's: half the table (0.6) plus half the chair
    // (0.25), so the two boxes just touch.
    out.push_back(piece(f, "F's kitchen chair by the door", F(5.5f, 8.45f), kNorth, kChair));
    out.push_back(piece(f, "F's kitchen chair by the fridge", F(6.45f, 9.3f), kWest, kChair));
    out.push_back(piece(f, "F's living-room plant", F(-7.5f, 14.5f), 0, kPlant, Paint::Plant));
}

void offices(std::vector<Furnishing>& out) {
    out.push_back(piece("place C", "C's reception plant west", C(-2, 1), 0, kPlant, Paint::Plant));
    out.push_back(piece("place C", "C's reception plant east", C(2, 1), 0, kPlant, Paint::Plant));
    out.push_back(piece("place C", "the dealer's office plant", Cup(-3.5f, 15.3f), 0, kPlant, Paint::Plant));
    out.push_back(piece("place C", "the dealer's bookshelf", Cup(3.5f, 15.6f), kSouth, {1.4f, 2, 0.4f}));
    out.push_back(piece("place E", "E's entrance plant west", E(-2.5f, 1), 0, kPlant, Paint::Plant));
    out.push_back(piece("place E", "E's entrance plant east", E(2.5f, 1), 0, kPlant, Paint::Plant));
    // A child of the place and not of the counter, so its height of 1.0 must be changed by hand if
    // the counter's top moves.
    out.push_back(piece("place E", "cash on E's counter", E(-7.8f, 7.4f, 1.0f), 0, {0.15f, 0.035f, 0.07f}, Paint::Plant));
    // The checkout lane at the till's end: its belt towards the shop floor, east.
    out.push_back(piece("place E", "E's checkout", E(-8, 11.1f), 0, {1.0f, 0.9f, 3.0f}, Paint::Prop));
}

}  // namespace

// Each call builds a new list that the caller owns. The helpers only append and do not read
// earlier entries, so their order decides nothing but the order of the list.
std::vector<Furnishing> furnishings() {
    std::vector<Furnishing> all;
    oldHome(all);
    newHome(all);
    otherHouse(all);
    offices(all);
    return all;
}

}  // namespace bc::content
