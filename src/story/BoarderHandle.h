#pragma once
// The hands-on home tasks of the stages: putting the objects the storm
// knocked over back in their places (stage 1), watering the flowers, and
// colouring furniture (stages 3, 7 and 8: the first colouring on stage 3
// earns 500 coins, each of the first three on stage 7 costs 10). The scene's
// buttons and the touch selection of the objects call the operations; no
// game code does.
//
// "Child 0/0" is the current checkpoint marker: child 0 of the checkpoint
// list (child 0 of the stage root). Placing, watering and selecting a piece
// destroy it; NextCheckPoint shows its successor half a second later, once
// the destroyed one has left the list. When the list has no marker left the
// operation writes a warning and stops there, before it ends the task.
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"

class GameManager;

namespace bc {
class GameObject;
class Image;
}  // namespace bc

class BoarderHandle : public bc::Behaviour {
public:
    // The materials that take a piece's colour when it is confirmed.
    struct TextureColor {
        std::vector<bc::MaterialRef> textureColor;
    };
    // The colour choices of one piece, at least three.
    struct ModelsColor {
        std::vector<bc::Color> colors;
    };

    BC_COMPONENT(BoarderHandle, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    int count = 0;  // the object now expected (placing, watering) or the pieces done (colouring)
    GameManager* GM = nullptr;
    std::vector<int> levelObjCount;     // by stage: the number of the last object to place
    std::vector<bc::GameObject*> box;     // the objects to place, in order
    std::vector<bc::GameObject*> models;  // their places, each with a sprite renderer switched on when placed
    // The pieces to colour: a box collider (selectable while enabled), a
    // particle effect as child 0, a mesh renderer on the piece or below it.
    std::vector<bc::GameObject*> model;
    bc::GameObject* waterBucket = nullptr;  // an animator with the state "WaterBucket"; child 0 the water
    std::vector<bc::Image*> textures;       // the three colour swatches of the edit panel
    std::vector<TextureColor> textureColor;  // by piece
    std::vector<ModelsColor> modelColors;    // by piece
    bc::GameObject* editPanel = nullptr;     // child 0: the notice shown when the coins do not suffice

    // Class-wide, like the selection they stand for: they keep their values
    // until the next selection (tests reset them).
    static int modelCounter;  // the piece being edited
    static int colorCounter;  // the colour chosen for it

    void SelectBox(int a);
    void Positioning();
    void SetPositioning(int a);
    void Water(int a);
    void SelectModel(int texture);
    void SetTexture(int color);
    void OkFinal();
    void CloseEditPanel();
    bc::Sequence NextCheckPoint();

    // The coins a confirmation needs: more than this.
    static constexpr int kColouringFloor = 10;

private:
    bool destroyCurrentMarker();
    void setPieceSelectable(int piece, bool selectable);
    void showScore();

    bc::MaterialRef currentMaterial;  // the piece being edited, for the preview
};
