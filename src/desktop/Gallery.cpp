/*
 * Renders models to PNG files, once from the front and once from three-quarters, and passes the
 * stage views on to runStageViews. For a catalogue model a list of shots is made, each shot
 * becomes a pose, and each pose is drawn and read back from the framebuffer into one tile of a
 * sheet. The static models of the scenes get a single tile in their rest pose. Drawing and reading
 * back alternate on one small window, so a tile has to be copied before the next is drawn. The
 * result is an exit code.
 */
#include "desktop/Gallery.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "bot/AutoplayOptions.h"
#include "content/CarPalette.h"
#include "launch/AppOptions.h"
#include "desktop/CameraView.h"
#include "desktop/DesktopApp.h"
#include "desktop/ModelScene.h"
#include "desktop/PngFile.h"
#include "desktop/Window.h"
#include "desktop/WorldRenderer.h"
#include "models/ModelCatalog.h"
#include "models/PropCast.h"

namespace bc::desktop {
namespace {

// Both the window's side and a tile's side in pixels, so one drawn frame fills one tile.
constexpr int kTile = 256;
constexpr int kColumns = 5;

// A tile: the model in one pose, seen from the front or three-quarters.
struct Shot {
    std::string clip;  // empty: the rest pose
    float time = 0;
    // Linear colour, as galleryLinear returns it; white for models that are not cars.
    glm::vec3 paint{1.0f};
    // doors is a share of the full opening, 0 to 1; steer is an angle in radians.
    float doors = 0, steer = 0;
};

// Where a clip shows what it does: mid-stride for loops, late in a move
// (a sit-down ends seated, a stand-up begins seated).
float keyTime(const models::ClipSpec& c) {
    if (std::string(c.name) == "stand_up") return 0.0f;
    if (std::string(c.name) == "sit_down") return c.seconds;
    // A loop of 2 seconds is caught at 0.6, a single move of the same length at 1.1.
    return c.loops ? c.seconds * 0.3f : c.seconds * 0.55f;
}

// Undoes the display encoding with a plain power of 2.2, so 0.5 becomes about 0.22; alpha is
// dropped.
glm::vec3 galleryLinear(Color c) { return glm::pow(glm::vec3(c.r, c.g, c.b), glm::vec3(2.2f)); }

std::vector<Shot> shotsFor(const models::ModelSpec& kind) {
    std::vector<Shot> shots;
    if (kind.rig == models::Rig::Car) {
        // The colour index also picks the pose: the second colour of each car has its doors open
        // and the third its front wheels turned, so paint and moving parts share the same few
        // tiles.
        for (int car = 0; car < kCarCount; ++car)
            for (int colour = 0; colour < kCarColourCount; ++colour)
                shots.push_back({"", 0, galleryLinear(kCarPalette[car][colour]), colour == 1 ? 1.0f : 0.0f, colour == 2 ? 0.4f : 0.0f});
        // Six shots fill the two rows of three that drawSheet lays out for a car. The list runs
        // car by car, so the first cars' colours are the ones kept.
        shots.resize(6);
        return shots;
    }
    for (const models::ClipSpec& c : models::clipsOf(kind.rig)) shots.push_back({c.name, keyTime(c)});
    return shots;
}

models::LocalPose poseOf(const models::Model& m, const Shot& shot) {
    models::LocalPose pose = models::restPose(m);
    // The clip is laid over the rest pose; a shot whose clip the model does not have stays at
    // rest.
    if (const models::Clip* clip = m.findClip(shot.clip)) models::sampleClip(*clip, shot.time, pose);
    // Steering and doors come after the clip and replace the node's rotation outright. A model
    // without these nodes gets a negative index and is passed over.
    for (const char* wheel : {"wheel.FL", "wheel.FR"})
        if (int n = m.findNode(wheel); n >= 0) pose.rotation[n] = glm::angleAxis(shot.steer, Vec3(0, 1, 0));
    // 1.1 radians is about 63 degrees; the two doors take opposite signs to swing as mirror
    // images.
    if (int n = m.findNode("door.L"); n >= 0) pose.rotation[n] = glm::angleAxis(1.1f * shot.doors, Vec3(0, 1, 0));
    if (int n = m.findNode("door.R"); n >= 0) pose.rotation[n] = glm::angleAxis(-1.1f * shot.doors, Vec3(0, 1, 0));
    return pose;
}

// The camera for a model of the given size, from the front (+Z, where
// the model faces) or from three-quarters to its right.
View galleryView(const models::Model& m, bool threeQuarter) {
    const Vec3 size = m.size();
    const float reach = std::max({size.x, size.y, size.z});
    const Vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
    const float angle = threeQuarter ? glm::radians(40.0f) : 0.0f;
    // The distance grows with the largest side, and the added 0.6 keeps the eye off very small
    // models. A reach of 2 gives a factor of 4.4, so from the front the eye stands 4.4 ahead of
    // the centre and 1.54 above it.
    const Vec3 eye = centre + Vec3(std::sin(angle), 0.35f, std::cos(angle)) * (reach * 1.9f + 0.6f);
    View v;
    v.eye = eye;
    // Engine space is left-handed: look along +Z towards the centre.
    v.view = glm::lookAtLH(eye, centre, Vec3(0, 1, 0));
    // The aspect is 1 because tiles are square, and the NO variant gives the -1 to 1 depth that GL
    // expects.
    v.projection = glm::perspectiveLH_NO(glm::radians(32.0f), 1.0f, 0.1f, 100.0f);
    v.width = v.height = kTile;
    v.sky = {0.62f, 0.78f, 0.95f, 1.0f};
    // The fog begins beyond the far plane at 100, so it tints nothing in the tile.
    v.fogStart = 500;
    v.fogEnd = 1000;
    return v;
}

// Reads the picture just drawn from the bound framebuffer and places it in the sheet at the given
// cell. The sheet must be RGB, sheetWidth pixels wide, and have room for the whole cell.
void copyTile(std::vector<std::uint8_t>& sheet, int sheetWidth, int column, int row) {
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(kTile) * kTile * 3);
    // Rows are packed without padding, so the buffer's size holds for a tile width that is not a
    // multiple of 4 too.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kTile, kTile, GL_RGB, GL_UNSIGNED_BYTE, tile.data());
    for (int y = 0; y < kTile; ++y) {
        // GL hands over the bottom row first and the sheet starts at the top, so y 0 takes row
        // 255.
        const std::uint8_t* from = &tile[static_cast<std::size_t>(kTile - 1 - y) * kTile * 3];
        // In a sheet 1280 wide, column 1 of row 1 starts at pixel 256 * 1280 + 256 = 327936, which
        // is byte 983808.
        std::uint8_t* to = &sheet[(static_cast<std::size_t>(row * kTile + y) * sheetWidth + column * kTile) * 3];
        std::copy(from, from + kTile * 3, to);
    }
}

bool drawSheet(WorldRenderer& renderer, ModelScene& scene, const ModelLibrary::Entry& entry,
               const models::ModelSpec& kind, bool threeQuarter, const std::string& path) {
    const std::vector<Shot> shots = shotsFor(kind);
    const int columns = kind.rig == models::Rig::Car ? 3 : std::min<int>(kColumns, static_cast<int>(shots.size()));
    // Rounds up, so 7 shots in 5 columns take 2 rows.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    // Filled with white, which is what the cells after the last shot keep.
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(columns * kTile) * rows * kTile * 3, 255);
    const View view = galleryView(entry.model, threeQuarter);
    std::vector<DrawItem> ground;
    ground.push_back({Shape::Plane, glm::scale(glm::mat4(1.0f), Vec3(2.0f, 1.0f, 2.0f)), {0.55f, 0.72f, 0.45f, 1.0f}});
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Without this the earlier poses would still stand in the scene and be drawn together with
        // the new one.
        scene.clear();
        scene.addPosed(entry, glm::mat4(1.0f), poseOf(entry.model, shots[i]), shots[i].paint);
        std::vector<DrawItem> items = ground;
        renderer.drawWorld(items, &scene, view, GraphicsQuality::high());
        // Cells fill row by row: with 5 columns, shot 6 lands in column 1 of row 1.
        copyTile(sheet, columns * kTile, static_cast<int>(i) % columns, static_cast<int>(i) / columns);
    }
    return writePng(path, columns * kTile, rows * kTile, sheet);
}

// A static model of the scenes (a wall panel, a roof, a sign) in one tile.
bool drawPropTile(WorldRenderer& renderer, ModelScene& scene, const ModelLibrary::Entry& entry, bool threeQuarter,
                  const std::string& path) {
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(kTile) * kTile * 3, 255);
    scene.clear();
    scene.addPosed(entry, glm::mat4(1.0f), models::restPose(entry.model));
    // Height is left out because this sizes the ground, and the floor of 2 gives a narrow sign a
    // plane scaled to 0.4 at least.
    const float reach = std::max({entry.model.size().x, entry.model.size().z, 2.0f});
    std::vector<DrawItem> items{{Shape::Plane, glm::scale(glm::mat4(1.0f), Vec3(reach * 0.2f, 1.0f, reach * 0.2f)),
                                 {0.55f, 0.72f, 0.45f, 1.0f}}};
    renderer.drawWorld(items, &scene, galleryView(entry.model, threeQuarter), GraphicsQuality::high());
    copyTile(tile, kTile, 0, 0);
    return writePng(path, kTile, kTile, tile);
}

// Every model the scenes' shapes are drawn as, once each.
std::vector<std::string> propModels() {
    std::vector<std::string> names;
    for (auto table : {models::buildingRoles(), models::furnitureRoles(), models::cityRoles(), models::markerRoles()})
        for (const models::PropRole& r : table)
            if (std::find(names.begin(), names.end(), r.model) == names.end()) names.emplace_back(r.model);
    return names;
}

}  // namespace

// Walks the arguments once, letting a flag take the one after it as its value. On failure it
// returns nothing and the reason is in error.
std::optional<GalleryOptions> parseGalleryOptions(const std::vector<std::string>& args, std::string& error) {
    GalleryOptions options;
    bool models = false, stages = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--models") {
            models = true;
        } else if (args[i] == "--stages") {
            // The stage range reads as the bot's does.
            std::vector<std::string> range{"--stages"};
            // The next argument is taken as the range whatever it looks like; without one,
            // parseAutoplayOptions gets the bare flag to judge.
            if (i + 1 < args.size()) range.push_back(args[++i]);
            const std::optional<AutoplayOptions> parsed = parseAutoplayOptions(range, error);
            if (!parsed) return std::nullopt;
            stages = true;
            options.first = parsed->first;
            options.last = parsed->last;
        } else if (args[i] == "--quality") {
            const std::string q = i + 1 < args.size() ? args[++i] : "";
            if (!isQualityName(q)) {
                error = badQualityError(q);
                return std::nullopt;
            }
            options.quality = q;
        } else if (args[i].rfind("--", 0) == 0 || !options.folder.empty()) {
            // Reached by an unknown flag and also by a second folder, since only one is accepted.
            error = "unexpected '" + args[i] + "'";
            return std::nullopt;
        } else {
            options.folder = args[i];
        }
    }
    if (options.folder.empty()) {
        error = "the gallery needs a folder";
        return std::nullopt;
    }
    // Naming one kind switches the other off: --models alone sets stages to false. Naming neither
    // leaves the defaults of GalleryOptions.
    if (models || stages) {
        options.models = models;
        options.stages = stages;
    }
    return options;
}

namespace {

int drawModels(const std::string& folder) {
    // Locals are destroyed in reverse order, so the scene, library and renderer go while the
    // window is still there. Keep the window first.
    Window window;
    if (!window.open("Brindlecove gallery", kTile, kTile, false)) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", window.error().c_str());
        return kDesktopNoDisplay;
    }
    WorldRenderer renderer;
    if (!renderer.init()) std::fprintf(stderr, "brindlecove: the world shader failed: %s\n", renderer.error().c_str());
    ModelLibrary library;
    ModelScene scene(library);
    int code = 0;
    for (const models::ModelSpec& kind : models::modelSpecs()) {
        const ModelLibrary::Entry& entry = library.get(kind.name, nullptr);
        for (bool threeQuarter : {false, true}) {
            const std::string path = folder + "/" + kind.name + (threeQuarter ? "-three-quarter.png" : "-front.png");
            if (!drawSheet(renderer, scene, entry, kind, threeQuarter, path)) {
                std::fprintf(stderr, "brindlecove: cannot write %s\n", path.c_str());
                // A failed write is remembered and the loop goes on, so the remaining pictures are
                // still attempted.
                code = 1;
            }
        }
    }
    const std::vector<std::string> props = propModels();
    for (const std::string& name : props) {
        const ModelLibrary::Entry& entry = library.get(name, nullptr);
        for (bool threeQuarter : {false, true}) {
            const std::string path = folder + "/" + name + (threeQuarter ? "-three-quarter.png" : "-front.png");
            if (!drawPropTile(renderer, scene, entry, threeQuarter, path)) {
                std::fprintf(stderr, "brindlecove: cannot write %s\n", path.c_str());
                code = 1;
            }
        }
    }
    // Counts models, not pictures: each has two files.
    std::printf("gallery: %zu models written to %s\n", models::modelSpecs().size() + props.size(), folder.c_str());
    return code;
}

}  // namespace

int runGallery(const GalleryOptions& options, const DesktopOptions& game) {
    if (!startDisplay().empty()) {
        std::fprintf(stderr, "brindlecove: no display: the gallery needs a window\n");
        return kDesktopNoDisplay;
    }
    std::error_code ec;
    // The error_code form does not throw. If the folder cannot be made, the model pictures fail to
    // write and are reported there.
    std::filesystem::create_directories(options.folder, ec);
    int code = options.models ? drawModels(options.folder) : 0;
    // Without a display the stages are skipped too, but a failed model picture does not hold them
    // back.
    if (code != kDesktopNoDisplay && options.stages) {
        const int stages = runStageViews(options, game);
        // Only a nonzero result replaces the code, so stages that succeed do not hide a failure
        // among the models.
        if (stages != 0) code = stages;
    }
    // Comes after drawModels has returned, when its window is already destroyed.
    SDL_Quit();
    return code;
}

}  // namespace bc::desktop
