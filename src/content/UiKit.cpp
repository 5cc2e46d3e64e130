/*
 * Builds UI elements in layers, each helper making an object and adding its layout before the
 * component that draws or reacts. Elements with a place of their own go through node(), which
 * hands the layout to placeAt(); those filling their parent go through cover(). Pictures, panels,
 * buttons and modals are stacked on these two, so a change to either reaches nearly every element.
 * The functions keep no state between calls and return references to what they made.
 */
#include "content/UiKit.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace bc::ui {

namespace {

UiRect& placeAt(GameObject& o, const Place& place) {
    auto& rect = o.addComponent<UiRect>();
    rect.setAnchor(place.anchor);
    rect.setPivot(place.pivot);
    rect.setPosition(place.offset);
    rect.setSize(place.size);
    return rect;
}

}  // namespace

GameObject& object(Engine& e, const std::string& name, GameObject* parent, bool active) {
    GameObject& o = e.createObject(name, parent);
    if (!active) o.setActive(false);
    return o;
}

GameObject& canvas(Engine& e, const std::string& name, int sortOrder, GameObject* parent, bool active) {
    GameObject& root = object(e, name, parent, active);
    root.addComponent<Canvas>().setSortOrder(sortOrder);
    root.addComponent<UiRect>().stretchToParent();
    return root;
}

GameObject& node(Engine& e, const std::string& name, GameObject& parent, const Place& place, bool active) {
    GameObject& o = object(e, name, &parent, active);
    placeAt(o, place);
    return o;
}

GameObject& cover(Engine& e, const std::string& name, GameObject& parent, std::optional<Color> colour,
                  const std::string& sprite) {
    GameObject& o = e.createObject(name, &parent);
    o.addComponent<UiRect>().stretchToParent();
    // Without a colour the sprite name is ignored and the cover stays a bare layout object, which
    // is what caption() needs for its text.
    if (colour) picture(o, *colour, sprite);
    return o;
}

Image& picture(GameObject& o, Color colour, const std::string& sprite) {
    auto& shown = o.addComponent<Image>();
    shown.setColor(colour);
    shown.setSprite({sprite});
    return shown;
}

Image& image(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour,
             const std::string& sprite, bool active) {
    return picture(node(e, name, parent, place, active), colour, sprite);
}

GameObject& panel(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour,
                  bool active) {
    return image(e, name, parent, place, colour, name, active).gameObject();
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

Text& caption(Engine& e, const std::string& name, GameObject& parent, const std::string& text, int fontSize,
              Color colour) {
    auto& t = cover(e, name, parent).addComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(colour);
    return t;
}

Text& text(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& text,
           int fontSize) {
    return label(e, name, parent, place, text, fontSize, kBlack);
}

Button& button(Engine& e, const std::string& name, GameObject& parent, const Place& place, const std::string& caption,
               Color colour, const std::string& sprite) {
    Image& face = image(e, name, parent, place, colour, sprite);
    GameObject& o = face.gameObject();
    // The text takes 45% of the button's height, capped at 30: a height of 50 gives 22.5, cut to
    // 22, and from 67 up it stays 30. The ui:: prefix is needed because the parameter hides the
    // function of the same name.
    if (!caption.empty()) ui::caption(e, "Label", o, caption, static_cast<int>(std::min(30.0f, place.size.y * 0.45f)), kWhite);
    return o.addComponent<Button>();
}

Button& panelButton(Engine& e, const std::string& name, GameObject& parent, ScreenRect rect,
                    const std::string& caption, bool active, ButtonFace face) {
    GameObject& o = panel(e, name, parent, rect, face.colour, active);
    // The label's place is relative to the panel, so it starts at 0, 0 and not at rect's own x and
    // y, which would shift it twice.
    if (!caption.empty()) text(e, name + " label", o, {0, 0, rect.width, rect.height}, caption, face.captionSize);
    return o.addComponent<Button>();
}

Toggle& panelToggle(Engine& e, const std::string& name, GameObject& parent, const Place& place, Color colour) {
    return panel(e, name, parent, place, colour).addComponent<Toggle>();
}

GameObject& modal(Engine& e, const std::string& name, GameObject& parent, Vec2 cardSize, const std::string& title) {
    GameObject& shade = cover(e, name, parent, kPanelShade, "shade");
    GameObject& card = image(e, "Card", shade, centre({0, 0}, cardSize), kCard, "card").gameObject();
    // Anchored at the card's top centre and 40 narrower than it, the title keeps 20 free on each
    // side: a 600 wide card gets a 560 wide title.
    label(e, "Title", card, top({0, 18}, {cardSize.x - 40, 56}), title, 38);
    return shade;
}

// Takes the shade that modal() returned; the child's name must match the one given there, since
// the result of the search is dereferenced directly.
GameObject& cardOf(GameObject& modal) { return *modal.findChild("Card"); }

// Must not return: require() dereferences its pointer right after this call.
void failMissing(std::string_view what) { throw SceneBuildError("missing " + std::string(what)); }

}  // namespace bc::ui
