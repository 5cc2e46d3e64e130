#pragma once
// Which of the scenes' static shapes (walls, floors, furniture, props, the
// city's dressing) are drawn as which model, by the shape's object name.
// Each family of models keeps its own table; one lookup reads them all.
#include <span>
#include <string_view>

#include "platform/Math.h"

namespace bc::models {

enum class Fit {
    Box,     // the model's bounds are stretched to the box of the shape it replaces
    Native,  // the model keeps its own size, standing on the base of the shape at its pose
    Tile,    // copies of the model (a wall panel, along its X) side by side along the box's longer
             // level side and stacked up its height (a flat shape, a floor: across its other
             // level side), as many as come nearest the model's own size when that stretches
             // them by 10 % at most, else the whole ones at its own size and one cut short
};

struct PropRole {
    // The scene object's exact name, or a name ending in '*' for every
    // object whose name begins with the rest (a wall split into pieces
    // around its doors keeps its panels); an exact name wins, then the
    // longest beginning.
    std::string_view name;
    std::string_view model;  // the model's name in the catalogue
    Fit fit = Fit::Box;
    // A roof or a ceiling: left out while the camera is under it, or
    // looks down through it into the rooms below.
    bool cutAway = false;
    // A sign of the route (an arrow): it breathes in size, so the eye finds it.
    bool pulses = false;
};

std::span<const PropRole> buildingRoles();   // BuildingRoles.cpp
std::span<const PropRole> furnitureRoles();  // FurnitureRoles.cpp
std::span<const PropRole> cityRoles();       // CityRoles.cpp
std::span<const PropRole> markerRoles();     // MarkerRoles.cpp

// The role of a shape's object, or nullptr; a shape on the "NAME (mesh)"
// child of an object takes the role of NAME.
const PropRole* propRoleFor(std::string_view objectName);

// Whether a roof (a cut-away role) whose world box runs from `lo` to `hi`
// is left out for a camera at `eye` looking along `forward`: the eye
// stands over its footprint below its top, or looks down through its top.
bool roofLeftOut(Vec3 lo, Vec3 hi, Vec3 eye, Vec3 forward);

}  // namespace bc::models
