#include "models/PropCast.h"

namespace bc::models {
namespace {

// Walls are tiled with panels of the building's kit at their real length
// and height, so a wall the layout splits around a door keeps its look.
constexpr PropRole kBuildings[] = {
    // A: the old home, cracked.
    {"A's back wall", "wall_old", Fit::Tile},
    {"A's west wall", "wall_old", Fit::Tile},
    {"A's east wall", "wall_old", Fit::Tile},
    {"A's front wall*", "wall_old", Fit::Tile},
    {"A's hall wall*", "wall_inner_old", Fit::Tile},
    {"A's crack", "wall_crack", Fit::Box},
    {"A's fence*", "fence_picket", Fit::Tile},
    {"A's floor", "floor_boards_old", Fit::Box},
    {"A's roof", "roof_old", Fit::Box, true},
    // C: the dealer's office block.
    {"C's front wall*", "wall_office_front", Fit::Tile},
    {"C's back wall*", "wall_office", Fit::Tile},
    {"C's side wall*", "wall_office", Fit::Tile},
    {"C's entrance door", "door_glass", Fit::Box},
    {"C's lift shaft", "lift_shaft", Fit::Box},
    {"lift cabin", "lift_car", Fit::Box},
    {"C's floor", "floor_office", Fit::Box},
    {"C's upper floor", "floor_office_upper", Fit::Box},
    {"C's front desk", "reception_desk", Fit::Box},
    {"C's parking sign", "sign_parking", Fit::Box},
    {"C's roof", "roof_flat", Fit::Box, true},
    // D: the new home.
    {"D's north wall*", "wall_house", Fit::Tile},
    {"D's south wall*", "wall_house", Fit::Tile},
    {"D's front wall*", "wall_house", Fit::Tile},
    {"D's back wall*", "wall_house", Fit::Tile},
    {"D's inner wall*", "wall_inner", Fit::Tile},
    {"D's floor", "floor_boards", Fit::Box},
    {"D's living-room floor", "floor_carpet_warm", Fit::Box},
    {"D's bedroom floor", "floor_carpet_blue", Fit::Box},
    {"D's kitchen floor", "floor_tiles", Fit::Box},
    {"D's roof", "roof_house", Fit::Box, true},
    // E: the shopping centre, with the bank inside.
    {"E's front wall*", "wall_shop_front", Fit::Tile},
    {"E's back wall*", "wall_shop", Fit::Tile},
    {"E's side wall*", "wall_shop", Fit::Tile},
    {"E's sliding door", "door_sliding", Fit::Box},
    {"E's cash machine", "cash_machine", Fit::Box},
    {"E's counter", "bank_counter", Fit::Box},
    {"E's floor", "floor_shop", Fit::Box},
    {"E's bank floor", "floor_bank", Fit::Box},
    {"E's bank sign", "sign_bank", Fit::Box},
    {"E's supermarket sign", "sign_supermarket", Fit::Box},
    {"E's roof", "roof_flat", Fit::Box, true},
    // F: the other house.
    {"F's front wall*", "wall_cottage", Fit::Tile},
    {"F's back wall*", "wall_cottage", Fit::Tile},
    {"F's side wall*", "wall_cottage", Fit::Tile},
    {"F's inner wall*", "wall_inner", Fit::Tile},
    {"F's floor", "floor_boards", Fit::Box},
    {"F's kitchen floor", "floor_tiles", Fit::Box},
    {"F's roof", "roof_cottage", Fit::Box, true},
    // Along the roads.
    {"the villa", "villa", Fit::Box},
    {"the apartment block", "apartment_block", Fit::Box},
    {"the hospital tower", "hospital_tower", Fit::Box},
};

}  // namespace

std::span<const PropRole> buildingRoles() { return kBuildings; }

}  // namespace bc::models
