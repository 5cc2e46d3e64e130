/*
 * Runs the placing, watering and colouring tasks as operations that share `count` and the stage's
 * current marker. Placing goes from SelectBox() to SetPositioning(); colouring goes from
 * SelectModel() through SetTexture() to OkFinal() or CloseEditPanel(). Steps that finish part of a
 * task destroy the marker, and NextCheckPoint() shows the next one. The piece and colour being
 * edited are class-wide, while the material under preview belongs to the instance, so
 * SelectModel() must come before the other colouring steps.
 */
#include "story/BoarderHandle.h"

#include <string>

#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/OperationGuard.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"
#include "settings/GameSettings.h"

int BoarderHandle::modelCounter = 0;
int BoarderHandle::colorCounter = 0;

void BoarderHandle::inspect(bc::FieldList& in) {
    in.field("count", count);
    in.field("modelCounter", modelCounter);
    in.field("colorCounter", colorCounter);
    in.ref("GM", GM);
    in.refs("box", box);
    in.refs("models", models);
    in.refs("model", model);
    in.ref("waterBucket", waterBucket);
    in.refs("textures", textures);
    in.ref("editPanel", editPanel);
}

const bc::OperationTable& BoarderHandle::operations() const {
    static const auto table = bc::makeOperations<BoarderHandle>({
        {"SelectBox", &BoarderHandle::SelectBox},
        {"Positioning", &BoarderHandle::Positioning},
        {"SetPositioning", &BoarderHandle::SetPositioning},
        {"Water", &BoarderHandle::Water},
        {"SelectModel", &BoarderHandle::SelectModel},
        {"SetTexture", &BoarderHandle::SetTexture},
        {"OkFinal", &BoarderHandle::OkFinal},
        {"CloseEditPanel", &BoarderHandle::CloseEditPanel},
        {"NextCheckPoint", &BoarderHandle::NextCheckPoint},
    });
    return table;
}

// Callers go on only when this returns true, so a stage without a marker neither advances nor
// succeeds.
bool BoarderHandle::destroyCurrentMarker() {
    bc::GameObject* marker = GM->stageChild(0)->child(0);
    if (!marker) {
        engine().log().warning("BoarderHandle: the checkpoint list of stage " + std::to_string(GM->Level) +
                               " has no marker left; give each task step its own marker");
        return false;
    }
    engine().destroy(marker);
    return true;
}

// The two directions are not symmetrical: selectable enables the collider, while not selectable
// destroys it. A finished piece therefore cannot be made selectable again. A number past the last
// piece only gives a warning, which covers callers that ask for the piece after the current one.
void BoarderHandle::setPieceSelectable(int piece, bool selectable) {
    if (piece < 0 || piece >= static_cast<int>(model.size())) {
        engine().log().warning("BoarderHandle: no furniture piece model[" + std::to_string(piece) + "]");
        return;
    }
    auto* collider = model[piece]->getComponent<bc::BoxCollider>();
    if (!collider) return;  // already done
    if (selectable)
        collider->setEnabled(true);
    else
        engine().destroy(collider);
}

void BoarderHandle::showScore() { GM->ScoreText->setText(std::to_string(GM->Score)); }

// ---- placing ----

void BoarderHandle::SelectBox(int a) {
    bc::OperationGuard guard(engine().log(), "BoarderHandle.SelectBox");
    if (guard.index(a, box.size(), "object to place")) count = a;
}

// Moves the icon off the screen. `count` also counts the colouring steps,
// so it may have run past the objects to place.
void BoarderHandle::Positioning() {
    bc::OperationGuard guard(engine().log(), "BoarderHandle.Positioning");
    if (!guard.index(count, box.size(), "object to place")) return;
    bc::Transform& icon = box[count]->transform();
    icon.setPosition({150, 150, 0});
    icon.setEulerAngles({0, 0, 0});
}

void BoarderHandle::SetPositioning(int a) {
    engine().log().info("yeh chal raha hai");
    // Only the object chosen last with SelectBox() counts; `count` is not advanced here.
    if (a != count) return;  // the wrong place
    bc::OperationGuard guard(engine().log(), "BoarderHandle.SetPositioning");
    // Everything is checked before the marker is destroyed, so a refused call leaves the stage as
    // it was. The object and place lists are checked on stage 1 alone because only that stage uses
    // them below.
    if (!guard.index(GM->Level, levelObjCount.size(), "object count for stage") ||
        (GM->Level == 1 && (!guard.index(a, box.size(), "object to place") || !guard.index(a, models.size(), "place"))))
        return;
    if (!destroyCurrentMarker()) return;
    if (GM->Level == 1) {
        models[a]->getComponent<bc::SpriteRenderer>()->setEnabled(true);
        show(box[a], false);
        // Placing object 0 brings out object 1, and so on until 3 brings out 4; placing 4 brings
        // out nothing more.
        if (a <= 3) show(box[a + 1], true);
    }
    // The list holds the last object's number, not how many there are: an entry of 4 means that
    // placing object 4 completes the stage.
    if (a == levelObjCount[GM->Level])
        GM->Success = true;
    else
        startSequence(NextCheckPoint());
}

// ---- watering ----

void BoarderHandle::Water(int a) {
    // The order matters: a wrong number must not cost the stage its marker.
    if (a == count && destroyCurrentMarker()) {
        waterBucket->getComponent<bc::Animator>()->play("WaterBucket");
        show(waterBucket->child(0), true);
        GM->Success = true;
    }
    engine().log().info("Water Count: " + std::to_string(count));
}

// ---- colouring ----

void BoarderHandle::SelectModel(int texture) {
    bc::OperationGuard guard(engine().log(), "BoarderHandle.SelectModel");
    // A piece needs at least as many colours as there are swatches, so a swatch number that
    // SetTexture() accepts is also a valid colour for this piece in OkFinal(). The minimum of
    // three serves the loop below.
    if (!guard.index(texture, model.size(), "furniture piece") ||
        !guard.index(texture, modelColors.size(), "colour list for piece") ||
        !guard.check(modelColors[texture].colors.size() >= textures.size() && textures.size() >= 3,
                     "no three colours and swatches for piece " + std::to_string(texture)))
        return;
    auto* mesh = model[texture]->getComponentInChildren<bc::MeshRenderer>(true);
    if (!guard.check(mesh != nullptr, "no mesh renderer on furniture piece " + std::to_string(texture))) return;
    if (!destroyCurrentMarker()) return;
    modelCounter = texture;
    // Kept so that SetTexture() can recolour the piece without looking up its renderer again.
    currentMaterial = mesh->material();
    for (int k = 0; k < 3; ++k) {
        // Each swatch shows the piece's own texture tinted with one of its colours, so it looks
        // like the result.
        textures[k]->setSprite(bc::Sprite{currentMaterial->mainTexture()});
        textures[k]->setColor(modelColors[texture].colors[k]);
    }
    show(editPanel, true);
}

// Previews the swatch's colour straight on the piece's material.
void BoarderHandle::SetTexture(int color) {
    bc::OperationGuard guard(engine().log(), "BoarderHandle.SetTexture");
    if (!guard.index(color, textures.size(), "colour swatch") ||
        !guard.index(modelCounter, model.size(), "furniture piece"))
        return;
    colorCounter = color;
    if (bc::GameObject* effect = model[modelCounter]->child(0))
        if (auto* sparkle = effect->getComponent<bc::ParticleEffect>()) sparkle->play();
    if (!currentMaterial) {
        engine().log().warning("BoarderHandle.SetTexture: select a piece first");
        return;
    }
    // The colour is read back from the swatch, where SelectModel() put it.
    currentMaterial->setColor(textures[color]->color());
}

void BoarderHandle::OkFinal() {
    // A balance of 10 is refused and 11 passes. On refusal the panel stays open with its notice,
    // and neither `count` nor the coins change.
    if (GM->Score <= kColouringFloor) {
        show(editPanel->child(0), true);
        return;
    }
    // The balance before this confirmation's charge; the charge itself is
    // stored by the next confirmation or the stage's end.
    engine().settings().setInt(keys::TotalScore, GM->Score);
    // The preview touched one material; confirming colours every material listed for the piece.
    for (const bc::MaterialRef& material : textureColor[modelCounter].textureColor)
        material->setColor(modelColors[modelCounter].colors[colorCounter]);
    // Raised before the stage tests, so from here `count` includes the piece just confirmed.
    ++count;
    const int stage = GM->Level;
    // With `count` starting at 0, the first confirmation makes it 1 and earns the coins; a second
    // makes it 2 and brings neither coins nor a new marker.
    if (stage == 3 && count <= 1) {
        GM->Score = addSaturated(GM->Score, 500);
        showScore();
        startSequence(NextCheckPoint());
    }
    // Confirmations 1 to 3 each charge 10 and free the next piece, so 100 coins become 90, 80 and
    // 70. The fourth is free of charge and falls to the next branch, which starts the closing
    // timeline.
    if (stage == 7 && count <= 3) {
        GM->Score = addSaturated(GM->Score, -10);
        showScore();
        setPieceSelectable(modelCounter + 1, true);
        startSequence(NextCheckPoint());
    }
    if (stage == 7 && count > 3) {
        show(GM->level2Obj[12], false);
        show(GM->timeLine[7].timeLine[1], true);
    }
    show(editPanel, false);
    // Done last and on every stage, so the finished piece can no longer be tapped.
    setPieceSelectable(modelCounter, false);
}

// Closing keeps the colour last previewed; no coins change.
void BoarderHandle::CloseEditPanel() {
    // The notice is hidden along with the panel; otherwise it would still be showing when the
    // panel next opens.
    show(editPanel->child(0), false);
    show(editPanel, false);
    // Closing counts as finishing the piece, just as confirming does. On stage 8 the first three
    // closings free the next piece and the fourth starts the timeline.
    ++count;
    if (GM->Level == 8 && count <= 3) {
        setPieceSelectable(modelCounter + 1, true);
        startSequence(NextCheckPoint());
    }
    if (GM->Level == 8 && count > 3) {
        show(GM->level2Obj[12], false);
        show(GM->timeLine[8].timeLine[1], true);
    }
    setPieceSelectable(modelCounter, false);
}

// The marker is looked up after the wait, not before it: until the destroyed marker has left the
// list, child 0 would still be the old one.
bc::Sequence BoarderHandle::NextCheckPoint() {
    co_await bc::wait(0.5);
    show(GM->stageChild(0)->child(0), true);
}
