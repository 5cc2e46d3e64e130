/*
 * Connects the home tasks' script to objects that the prop and stage builders have already made.
 * wireStory finds the script, then has the placing, colouring and watering steps look up their
 * objects through the director's arrays or by name, check them and append them to the script's
 * lists. Position is what ties those lists together, so they must start empty and be filled once.
 * A failed check throws SceneBuildError and leaves whatever was appended before it in place.
 */
#include "content/MainSceneStory.h"

#include <memory>
#include <string>

#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "story/BoarderHandle.h"

namespace bc::content {

namespace {

constexpr int kPlacedObjects = 5;
// Also the row of kPaints for the bench, which follows the rig's pieces at 0 to 3.
constexpr int kRigPieces = 4;

// The paints offered for each piece: sofa, armchair, table, bookshelf, bench.
const Color kPaints[][3] = {
    {{0.75f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.7f, 1}, {0.85f, 0.8f, 0.65f, 1}},
    {{0.9f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.35f, 1}, {0.55f, 0.3f, 0.6f, 1}},
    {{0.55f, 0.35f, 0.2f, 1}, {0.95f, 0.95f, 0.9f, 1}, {0.25f, 0.25f, 0.25f, 1}},
    {{0.4f, 0.25f, 0.15f, 1}, {0.8f, 0.7f, 0.5f, 1}, {0.2f, 0.4f, 0.45f, 1}},
    {{0.2f, 0.55f, 0.3f, 1}, {0.85f, 0.3f, 0.25f, 1}, {0.25f, 0.45f, 0.8f, 1}},
};

// Never returns, so callers can use a pointer straight after its check.
[[noreturn]] void missing(const std::string& what) { throw SceneBuildError("missing " + what + " for the home tasks"); }

GameObject* need(GameObject* o, const std::string& what) {
    if (!o) missing(what);
    return o;
}

// A piece must be selectable, sparkle from its child 0 and show a surface.
MeshRenderer& checkPiece(GameObject& piece) {
    const std::string name = "the piece '" + piece.name() + "'";
    if (!piece.getComponent<BoxCollider>()) missing("a box collider on " + name);
    if (!piece.child(0) || !piece.child(0)->getComponent<ParticleEffect>()) missing("a particle effect as child 0 of " + name);
    auto* surface = piece.getComponentInChildren<MeshRenderer>(true);
    if (!surface || !surface->material()) missing("a mesh renderer with a material on " + name);
    return *surface;
}

// Appends one entry to each of three lists, so an index means the same piece in all of them. The
// check comes first: a faulty piece adds nothing.
void addPiece(BoarderHandle& tasks, GameObject& piece, int paints) {
    MeshRenderer& surface = checkPiece(piece);
    tasks.model.push_back(&piece);
    tasks.modelColors.push_back({{kPaints[paints][0], kPaints[paints][1], kPaints[paints][2]}});
    tasks.textureColor.push_back({{surface.material()}});
}

// Element 0 of level2Obj is the overhead camera, hence the shift by one: icon 0 goes with
// level2Obj[1], icon 4 with level2Obj[5].
void wirePlacing(BoarderHandle& tasks, GameManager& d) {
    GameObject* tray = need(d.level2Obj[11]->findChild("puzzle tray"), "the icon tray 'puzzle tray' in level2Obj[11]");
    if (tray->childCount() < kPlacedObjects) missing("five icons in the tray");
    for (int k = 0; k < kPlacedObjects; ++k) {
        tasks.box.push_back(tray->child(k));
        GameObject* place = d.level2Obj[k + 1];
        if (!place->getComponent<SpriteRenderer>()) missing("a sprite renderer on level2Obj[" + std::to_string(k + 1) + "]");
        tasks.models.push_back(place);
    }
}

void wireColouring(BoarderHandle& tasks, GameManager& d) {
    // The rig's camera is a child too and is skipped for want of a collider. The list's size
    // serves as the next paint row: the first piece finds it at 0 and takes row 0.
    for (GameObject* piece : d.level2Obj[12]->children())
        if (piece->getComponent<BoxCollider>() && static_cast<int>(tasks.model.size()) < kRigPieces)
            addPiece(tasks, *piece, static_cast<int>(tasks.model.size()));
    if (static_cast<int>(tasks.model.size()) < kRigPieces) missing("four pieces with box colliders in level2Obj[12]");

    // The checkpoint list is child 0 of a stage root, so child 5 is the fifth entry of the stage
    // table's rootChildren.
    GameObject* paintSet = need(d.levels[3]->child(5), "the paint set, child 5 of levels[3]");
    GameObject* bench = nullptr;
    // With several colliders in the set, the last one wins.
    for (GameObject* o : paintSet->children())
        if (o->getComponent<BoxCollider>()) bench = o;
    need(bench, "the bench with a box collider in the paint set");
    MeshRenderer& surface = checkPiece(*bench);
    // Must come before addPiece, which records the material the surface has at that moment. The
    // copy keeps the old colour, so the bench looks unchanged until painted.
    surface.setMaterial(std::make_shared<Material>("the painted bench", surface.material()->color()));
    addPiece(tasks, *bench, kRigPieces);

    GameObject* panel = need(d.engine().findAnyByName("editPanel"), "the colour panel 'editPanel'");
    need(panel->child(0), "the notice, child 0 of editPanel");
    // Looked up by number, not by child order, so that swatch c lines up with paint c of each
    // piece.
    for (int c = 0; c < 3; ++c) {
        GameObject* swatch = need(panel->findChild("swatch " + std::to_string(c)), "'swatch " + std::to_string(c) + "' in editPanel");
        auto* picture = swatch->getComponent<Image>();
        if (!picture) missing("an image on " + swatch->name());
        tasks.textures.push_back(picture);
    }
    tasks.editPanel = panel;
}

void wireWatering(BoarderHandle& tasks, GameManager& d) {
    GameObject* can = need(d.levels[9]->child(2), "the watering can, child 2 of levels[9]");
    if (!can->getComponent<Animator>() || !can->child(0)) missing("an animator and the water (child 0) on the watering can");
    tasks.waterBucket = can;
}

}  // namespace

void wireStory(const MainSceneBuilder&, GameManager& d) {
    GameObject* own = need(d.engine().findAnyByName("HomeTasks"), "the object 'HomeTasks'");
    auto* tasks = own->getComponent<BoarderHandle>();
    if (!tasks) missing("BoarderHandle on HomeTasks");
    wirePlacing(*tasks, d);
    wireColouring(*tasks, d);
    wireWatering(*tasks, d);
}

}  // namespace bc::content
