/*
 * Builds the pieces that front-end screens are made of: root canvases, rects at a fixed place or
 * filling their parent, and the pictures, texts, buttons and modals on top of them. The small
 * helpers feed the larger ones: a button is an image with an optional caption child, a modal a
 * shade with a titled card inside. The UiRect goes on before the Image or Text that uses it.
 */
#include "content/FrontEndUi.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bc::ui {

namespace {

// The anchor serves as the pivot too, so the offset runs between matching points: with a corner
// anchor, the rect's own corner lies that far from the parent's corner.
UiRect& placeAt(GameObject& o, const Place& place) {
    auto& rect = o.addComponent<UiRect>();
    rect.setAnchor(place.anchor);
    rect.setPivot(place.anchor);
    rect.setPosition(place.offset);
    rect.setSize(place.size);
    return rect;
}

}  // namespace

GameObject& canvas(Engine& e, const std::string& name, int sortOrder) {
    GameObject& root = e.createObject(name);
    root.addComponent<Canvas>().setSortOrder(sortOrder);
    root.addComponent<UiRect>().stretchToParent();
    return root;
}

GameObject& node(Engine& e, const std::string& name, GameObject& parent, const Place& place) {
    GameObject& o = e.createObject(name, &parent);
    placeAt(o, place);
    return o;
}

GameObject& cover(Engine& e, const std::string& name, GameObject& parent, std::optional<Color> colour,
                  const std::string& sprite) {
    GameObject& o = e.createObject(name, &parent);
    o.addComponent<UiRect>().stretchToParent();
    // Without a colour the object gets no Image and the sprite is ignored, which makes a plain
    // container for other widgets.
    if (colour) {
        auto& picture = o.addComponent<Image>();
        picture.setColor(*colour);
        picture.setSprite({sprite});
    }
    return o;
}

Image& image(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour,
             const std::string& sprite) {
    GameObject& o = node(e, name, parent, place);
    auto& picture = o.addComponent<Image>();
    picture.setColor(colour);
    picture.setSprite({sprite});
    return picture;
}

Text& label(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& text,
            int fontSize, Color colour) {
    GameObject& o = node(e, name, parent, place);
    auto& t = o.addComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(colour);
    return t;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& caption,
               Color colour, const std::string& sprite) {
    Image& face = image(e, name, parent, place, colour, sprite);
    GameObject& o = face.gameObject();
    if (!caption.empty()) {
        GameObject& text = cover(e, "Label", o);
        auto& t = text.addComponent<Text>();
        t.setText(caption);
        // The caption takes 45% of the button's height, at most 30: a height of 64 gives 28.8, cut
        // to 28, while 84 gives 37.8 and so 30.
        t.setFontSize(static_cast<int>(std::min(30.0f, place.size.y * 0.45f)));
        t.setColor(kWhite);
    }
    return o.addComponent<Button>();
}

// The shade is returned, not the card, because switching the shade off hides the whole modal.
// Content belongs on the card, which cardOf finds by its name.
GameObject& modal(Engine& e, const std::string& name, GameObject& parent, Vec2 cardSize, const std::string& title) {
    GameObject& shade = cover(e, name, parent, kPanelShade, "shade");
    GameObject& card = image(e, "Card", shade, centre({0, 0}, cardSize), kCard, "card").gameObject();
    label(e, "Title", card, top({0, 18}, {cardSize.x - 40, 56}), title, 38);
    return shade;
}

// Only for an object made by modal: the child "Card" must exist, as the result is dereferenced
// directly.
GameObject& cardOf(GameObject& modal) { return *modal.findChild("Card"); }

void failMissing(std::string_view what) { throw SceneBuildError("missing " + std::string(what)); }

}  // namespace bc::ui
