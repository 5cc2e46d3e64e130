/*
 * Draws a live inspector with ImGui: a tree of the engine's objects beside the component fields of
 * the selected one. No object pointer is kept between frames, just the selected id, which each
 * draw looks up again and a click in the tree or on a reference replaces. Fields reach the screen
 * through a visitor handed to each component's inspect. The widgets write straight into the
 * fields, so the engine is told afterwards when something changed.
 */
#include "desktop/FieldsWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "platform/Engine.h"
#include "platform/FieldList.h"

namespace bc::desktop {
namespace {

// Shows one component's fields as ImGui widgets; selecting a referenced
// object is reported through `select`.
class FieldWidgets : public FieldVisitor {
public:
    explicit FieldWidgets(std::uint64_t& select) : select_(select) {}
    bool edited() const { return edited_; }

    void value(std::string_view name, FieldRef ref) override {
        // ImGui wants a null-terminated label, which a string_view does not promise.
        std::string label(name);
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                bool edited = false;
                // The branch is picked at compile time from the pointer's type. Whatever is not an
                // int, float, bool or double falls to the text box, so a new field type that
                // InputText cannot take needs a branch of its own.
                if constexpr (std::is_same_v<T, int>) edited = ImGui::InputInt(label.c_str(), p);
                else if constexpr (std::is_same_v<T, float>) edited = ImGui::DragFloat(label.c_str(), p, 0.05f);
                else if constexpr (std::is_same_v<T, bool>) edited = ImGui::Checkbox(label.c_str(), p);
                else if constexpr (std::is_same_v<T, double>) edited = ImGui::InputDouble(label.c_str(), p);
                else edited = ImGui::InputText(label.c_str(), p);
                // An edit bypasses the setters: the UI snapshot is rebuilt.
                if (edited) edited_ = true;
            },
            ref);
    }

    void objects(std::string_view name, bool isArray, std::size_t count,
                 const std::function<GameObject*(std::size_t)>& at) override {
        std::string label(name);
        // A single reference is read at index 0 without a look at count; a null one is shown as
        // (none).
        if (!isArray) return objectLine(label, at(0));
        if (ImGui::TreeNode(label.c_str(), "%s [%zu]", label.c_str(), count)) {
            for (std::size_t i = 0; i < count; ++i) objectLine(std::to_string(i), at(i));
            ImGui::TreePop();
        }
    }

    void sprites(std::string_view name, bool isArray, std::size_t count,
                 const std::function<const Sprite*(std::size_t)>& at) override {
        std::string label(name);
        if (!isArray) {
            const Sprite* s = at(0);
            ImGui::Text("%s: %s", label.c_str(), s && !s->empty() ? s->name.c_str() : "(none)");
            return;
        }
        if (ImGui::TreeNode(label.c_str(), "%s [%zu]", label.c_str(), count)) {
            for (std::size_t i = 0; i < count; ++i) {
                const Sprite* s = at(i);
                ImGui::Text("%zu: %s", i, s && !s->empty() ? s->name.c_str() : "(none)");
            }
            ImGui::TreePop();
        }
    }

    void nested(std::string_view name, std::size_t count,
                const std::function<void(std::size_t, FieldVisitor&)>& visit) override {
        std::string label(name);
        if (!ImGui::TreeNode(label.c_str(), "%s [%zu]", label.c_str(), count)) return;
        for (std::size_t i = 0; i < count; ++i) {
            // The records' nodes all share the id "record"; the pushed index keeps opening one
            // from opening its siblings.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::TreeNode("record", "%zu", i)) {
                // A record's fields come back into this same visitor, so an edit or a click deep
                // down sets the same edited_ and select_.
                visit(i, *this);
                ImGui::TreePop();
            }
            ImGui::PopID();
        }
        ImGui::TreePop();
    }

private:
    void objectLine(const std::string& label, GameObject* object) {
        if (!object) {
            ImGui::Text("%s: (none)", label.c_str());
            return;
        }
        ImGui::PushID(label.c_str());
        std::string text = label + ": " + object->name() + (object->isDestroyed() ? " (destroyed)" : "");
        // The details being drawn go on with the old object; the new id takes effect at the next
        // draw.
        if (ImGui::Selectable(text.c_str())) select_ = object->id();
        ImGui::PopID();
    }

    // Refers to the window's selected_, which has to outlive this visitor.
    std::uint64_t& select_;
    // Never cleared once set: each drawDetails call makes a new visitor.
    bool edited_ = false;
};

}  // namespace

void FieldsWindow::draw(Engine& engine) {
    if (!shown_) return;
    ImGui::SetNextWindowSize({720, 480}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos({20, 20}, ImGuiCond_FirstUseEver);
    // ImGui needs End after every Begin, even one that returns false for a collapsed window. The
    // close button clears shown_ through the pointer.
    if (!ImGui::Begin("Inspector (F1)", &shown_)) return ImGui::End();
    ImGui::Text("scene %s  frame %llu  time %.2f  scale %.2f", engine.scenes().currentScene().c_str(),
                static_cast<unsigned long long>(engine.time().frameCount), engine.time().time, engine.timeScale());
    ImGui::BeginChild("objects", {ImGui::GetContentRegionAvail().x * 0.4f, 0}, true);
    for (GameObject* root : engine.roots()) drawTree(*root);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("details", {0, 0}, true);
    // An object that has gone is simply not found by its id, and the hint is shown in its place.
    GameObject* selected = nullptr;
    for (GameObject* o : engine.objects())
        if (o->id() == selected_) selected = o;
    if (selected) drawDetails(*selected);
    else ImGui::TextDisabled("select an object");
    ImGui::EndChild();
    ImGui::End();
}

void FieldsWindow::drawTree(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (object.id() == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    // The dimmed colour is popped again before the children are drawn, since each row decides for
    // itself.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's id, not its name, identifies the node, so namesakes open and close separately.
    bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<std::uintptr_t>(object.id())), flags, "%s",
                                  object.name().c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // This asks about the last item drawn, so it has to come before the children add theirs.
    if (ImGui::IsItemClicked()) selected_ = object.id();
    if (!open) return;
    for (GameObject* child : object.children()) drawTree(*child);
    ImGui::TreePop();
}

void FieldsWindow::drawDetails(GameObject& object) {
    // ImGui flips this copy, so that the change itself goes through setActive.
    bool active = object.activeSelf();
    if (ImGui::Checkbox(object.name().c_str(), &active)) object.setActive(active);
    ImGui::Text("tag %s  layer %d", object.tag().c_str(), object.layer());
    Vec3 p = object.transform().position(), e = object.transform().eulerAngles();
    ImGui::Text("position %.2f %.2f %.2f  rotation %.1f %.1f %.1f", p.x, p.y, p.z, e.x, e.y, e.z);
    FieldWidgets widgets(selected_);
    for (const auto& component : object.components()) {
        if (component->isDestroyed()) continue;
        // Two components of one type can have the same title; the pointer keeps their headers and
        // fields apart.
        ImGui::PushID(component.get());
        std::string title = component->typeName();
        if (auto* b = componentCast<Behaviour>(component.get()); b && !b->enabled()) title += " (disabled)";
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            FieldList in(widgets);
            component->inspect(in);
        }
        ImGui::PopID();
    }
    // Told once after the loop, however many fields were edited.
    if (widgets.edited()) object.engine().touchUi();
}

}  // namespace bc::desktop
