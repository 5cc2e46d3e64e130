// The buildings along the roads, each one model at the size of its block
// in the scene: a villa, a block of flats, the hospital tower.
#include "BuildingKit.h"
#include "BuildingWalls.h"

namespace bc::modelgen::buildings {
namespace {

// Windows on all four faces of a block `size` wide, from storey `first`.
void windowsAround(Draft& d, Vec3 size, int storeys, float storey, float first, int perSideX, int perSideZ,
                   glm::vec2 window, glm::vec4 frame, glm::vec4 pane) {
    for (int s = 0; s < storeys; ++s) {
        const float y = first + storey * (static_cast<float>(s) + 0.55f);
        for (float side : {-1.0f, 1.0f}) {
            windowRow(d, 2, side * size.z * 0.5f, -size.x * 0.5f, size.x * 0.5f, y, perSideX, window, frame, pane);
            windowRow(d, 0, side * size.x * 0.5f, -size.z * 0.5f, size.z * 0.5f, y, perSideZ, window, frame, pane);
        }
    }
}

const glm::vec4 kBlockPane = rgb(130, 175, 210, 0.6f);

Draft villa() {
    Draft d = piece("villa");
    const Vec3 size(14, 5, 10);
    box({&plain(d), rgb(250, 245, 235)}, {0, size.y * 0.5f, 0}, size);
    box({&plain(d), rgb(170, 160, 150)}, {0, 0.2f, 0}, {size.x + 0.1f, 0.4f, size.z + 0.1f});
    windowsAround(d, size, 2, 2.5f, 0, 5, 3, {1.2f, 1.4f}, rgb(60, 60, 70), kBlockPane);
    taperedBox({&plain(d), rgb(190, 80, 60)}, {0, size.y, 0}, {size.x + 0.6f, size.z + 0.6f}, {size.x - 2, 0.4f}, 2.0f);
    // The front door under a porch roof.
    box({&plain(d), rgb(110, 70, 45)}, {0, 1.1f, size.z * 0.5f + 0.03f}, {1.1f, 2.2f, 0.08f});
    box({&plain(d), rgb(240, 240, 240)}, {0, 2.6f, size.z * 0.5f + 0.6f}, {2.4f, 0.15f, 1.2f});
    return d;
}

Draft apartmentBlock() {
    Draft d = piece("apartment_block");
    const Vec3 size(12, 18, 10);
    box({&plain(d), rgb(210, 190, 160)}, {0, size.y * 0.5f, 0}, size);
    windowsAround(d, size, 6, 3, 0, 4, 3, {1.3f, 1.5f}, rgb(250, 250, 245), kBlockPane);
    // Balconies on the front, a band at each floor.
    for (int s = 1; s < 6; ++s) {
        const float y = 3.0f * static_cast<float>(s);
        box({&plain(d), rgb(180, 160, 135)}, {0, y, 0}, {size.x + 0.1f, 0.15f, size.z + 0.1f});
        for (float x : {-3.0f, 3.0f}) {
            box({&plain(d), rgb(235, 235, 230)}, {x, y + 0.05f, size.z * 0.5f + 0.6f}, {2.4f, 0.15f, 1.2f});
            box({&plain(d), rgb(120, 130, 140)}, {x, y + 0.6f, size.z * 0.5f + 1.15f}, {2.4f, 0.9f, 0.06f});
        }
    }
    box({&plain(d), rgb(120, 115, 110)}, {0, size.y - 0.2f, 0}, {size.x + 0.3f, 0.4f, size.z + 0.3f});
    box({&plain(d), rgb(90, 60, 40)}, {0, 1.2f, size.z * 0.5f + 0.03f}, {1.6f, 2.4f, 0.08f});
    return d;
}

Draft hospitalTower() {
    Draft d = piece("hospital_tower");
    const Vec3 size(10, 30, 10);
    box({&plain(d), rgb(240, 242, 245)}, {0, size.y * 0.5f, 0}, size);
    windowsAround(d, size, 9, 3, 2.5f, 4, 4, {1.5f, 1.4f}, rgb(120, 150, 180), rgb(120, 180, 220, 0.6f));
    // The entrance canopy and the red cross on every face near the top.
    box({&glass(d), rgb(150, 200, 220, 0.5f)}, {0, 1.3f, size.z * 0.5f + 0.02f}, {3, 2.6f, 0.06f});
    box({&plain(d), rgb(200, 40, 50)}, {0, 2.8f, size.z * 0.5f + 1.0f}, {4, 0.2f, 2});
    for (float side : {-1.0f, 1.0f}) {
        for (Vec3 bar : {Vec3(2.4f, 0.8f, 0.1f), Vec3(0.8f, 2.4f, 0.1f)}) {
            box({&light(d), rgb(230, 40, 50)}, {0, 27.5f, side * (size.z * 0.5f + 0.05f)}, bar);
            box({&light(d), rgb(230, 40, 50)}, {side * (size.x * 0.5f + 0.05f), 27.5f, 0}, {bar.z, bar.y, bar.x});
        }
    }
    box({&plain(d), rgb(160, 165, 175)}, {0, size.y - 0.15f, 0}, {size.x + 0.2f, 0.3f, size.z + 0.2f});
    return d;
}

}  // namespace

std::vector<Draft> buildBlocks() {
    std::vector<Draft> all;
    all.push_back(villa());
    all.push_back(apartmentBlock());
    all.push_back(hospitalTower());
    return all;
}

}  // namespace bc::modelgen::buildings
