#include "models/PropCast.h"

namespace bc::models {

// The city's pieces by object name. Markings, pavements, kerbs, bays and
// hedges are laid as copies of one repeat along their shape, so dashes,
// slabs and bays keep their real size on a road of any length; what
// stands up (lamps, trees, cars, the van) keeps its own size on the base
// of the shape that is its footprint. The many of a kind are numbered in
// the scene ("street lamp #3"), so their names are beginnings. The table lives in the function, out
// of the way of the other families' tables in a unity build.
std::span<const PropRole> cityRoles() {
    using enum Fit;
    static constexpr PropRole roles[] = {
        {"lane markings*", "city_lane_lines", Tile},
        {"zebra crossing*", "city_zebra_crossing", Box},
        {"junction arm*", "city_junction_arm", Box},
        {"pavement*", "city_pavement", Tile},
        {"pavement slabs*", "city_pavement_slab", Tile},
        {"kerb*", "city_kerb", Tile},
        {"kerb stones*", "city_kerb_stone", Tile},
        {"street lamp*", "city_lamp", Native},
        {"park lamp*", "city_lamp", Native},
        {"street tree*", "city_tree", Native},
        {"park tree*", "city_tree", Native},
        {"conifer*", "city_tree_cone", Native},
        {"hedge*", "city_hedge", Tile},
        {"bush*", "city_bush", Native},
        {"litter bin*", "city_bin", Native},
        {"parking bays*", "city_parking_bay", Tile},
        {"sign post*", "city_sign_post", Box},
        {"B's Parking sign", "city_parking_board", Box},
        {"C's Parking sign", "city_parking_board", Box},
        {"D's Parking sign", "city_parking_board", Box},
        {"E's Parking sign", "city_parking_board", Box},
        {"parked car, silver*", "city_parked_car_silver", Native},
        {"parked car, teal*", "city_parked_car_teal", Native},
        {"parked car, orange*", "city_parked_car_orange", Native},
        {"parked car, plum*", "city_parked_car_plum", Native},
        // The park's pond and the stage-3 van's stop.
        {"the pond", "city_pond", Native},
        {"the van stop sign", "city_van_stop_sign", Native},
        {"the ice-cream van", "city_ice_cream_van", Native},
    };
    return roles;
}

}  // namespace bc::models
