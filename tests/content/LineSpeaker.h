#pragma once
// Who says a dialogue line, from what the game shows: the speaker label in
// front of the line ("Wife: ...", "Dealer:..."), read the way the scene casts
// it. "Wife" and "Husband" are the figures in their colours (the avatars,
// the cut-scene figures dressed as them); "Customer" is the player's side;
// "Client" is the one who phones while a call is on, the player's side
// otherwise. The dealer heard on the telephone is not in the picture: his
// lines are seen on the caller, as a player watching the family's end of a
// call expects. A line without a label has no known speaker.
#include <string>
#include <vector>

#include "platform/Math.h"

class GameManager;

namespace bc {
class GameObject;
class MeshRenderer;
}  // namespace bc

namespace bc::views {

// One shown figure of a person: where its head is and the root of its own
// objects. An avatar's head is its look-at point (numbered child 2, the
// point the follow camera looks at); a cut-scene figure's is read off its
// drawn body.
struct Figure {
    const GameObject* own = nullptr;
    Vec3 head{0, 0, 0};
};

struct Speaker {
    std::string label;   // the line's speaker label; empty when it has none
    std::string person;  // "wife", "husband", "dealer", "child", "shopkeeper"; empty when unknown
    std::string note;    // how the person was worked out, when not plainly by the label
    std::vector<Figure> figures;  // where the person is drawn in this frame
};

// The label of a line: the word(s) before its first colon, when short and
// made of letters only.
std::string speakerLabel(const std::string& line);

Speaker speakerOf(const GameManager& director, const std::string& line);

}  // namespace bc::views
