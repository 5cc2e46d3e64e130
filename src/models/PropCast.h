#pragma once
// Which of the scenes' static shapes (walls, floors, furniture, props, the
// city's dressing) are drawn as which model, by the shape's object name.
// Each family of models keeps its own table; one lookup reads them all.
#include <span>
#include <string_view>

namespace bc::models {

enum class Fit {
    Box,     // the model's bounds are stretched to the box of the shape it replaces
    Native,  // the model keeps its own size, standing on the base of the shape at its pose
};

struct PropRole {
    std::string_view name;   // the scene object's exact name
    std::string_view model;  // the model's name in the catalogue
    Fit fit = Fit::Box;
};

std::span<const PropRole> buildingRoles();   // BuildingRoles.cpp
std::span<const PropRole> furnitureRoles();  // FurnitureRoles.cpp
std::span<const PropRole> cityRoles();       // CityRoles.cpp
std::span<const PropRole> markerRoles();     // MarkerRoles.cpp

// The role of a shape's object, or nullptr.
const PropRole* propRoleFor(std::string_view objectName);

}  // namespace bc::models
