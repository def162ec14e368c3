/*
 * Carries out a handle's commands on the NodeData record behind it. Methods first check the handle
 * through Data(), so one whose object is gone falls through to an empty answer or does nothing.
 * Changes to the tree go through Tree, and those that affect what is shown or where it hangs are
 * followed by Lifecycle::Refresh, after the record and its links are in their new state. Changes
 * to a parent's arrangement also invalidate that parent's layout.
 */
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/layout_pass.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane {
namespace {

// Name and Tag return references, so the empty answer needs a string that outlives the call.
const std::string NoText;

// Copies a record and everything below it. The top copy is handed back still offstage, and the
// caller clears that flag once the whole tree is built. Running routines and the persistent flag
// are not carried over here.
NodeData& CopyTree(const NodeData& original, std::string name, NodeData& parent) {
    // Taken first: the copy may be going into the original itself.
    const std::vector<NodeData*> children = original.children;
    NodeData& copy = Tree::Create(std::move(name), parent);
    copy.offstage = true;
    copy.tag = original.tag;
    copy.shown = original.shown;
    copy.clips = original.clips;
    copy.pointerMode = original.pointerMode;
    copy.opacity = original.opacity;
    copy.placement = original.placement;
    copy.bindings = original.bindings;
    Lifecycle::CopyComponents(original, copy);
    for (const NodeData* child : children) {
        // Skipping offstage children ends the recursion when an object is cloned into its own
        // descendant. If A is cloned into its child B, the new copy already hangs under B when B's
        // children are read, and without this test it would be copied into itself without end.
        if (!child->doomed && !child->offstage) {
            CopyTree(*child, child->name, copy).offstage = false;
        }
    }
    return copy;
}

Node CloneInto(const NodeData* original, NodeData* parent) {
    if (original == nullptr || parent == nullptr) {
        return {};
    }
    NodeData& copy = CopyTree(*original, original->name + "(Clone)", *parent);
    copy.offstage = false;
    // Done once for the finished copy, not for each object while the tree is still incomplete.
    Lifecycle::Refresh(copy);
    return copy.Handle();
}

Node CreateIn(std::string name, NodeData* parent) {
    if (parent == nullptr) {
        return {};
    }
    NodeData& node = Tree::Create(std::move(name), *parent);
    Lifecycle::Refresh(node);
    return node.Handle();
}

}  // namespace

Node Node::Create(std::string name, Node parent) {
    return CreateIn(std::move(name), parent.Data());
}

Node Node::Create(std::string name) {
    return CreateIn(std::move(name), &Tree::Root());
}

// The generation is read from the record even after the object is gone, so a record's memory must
// stay readable as long as handles to it may exist. A number that differs from the handle's own
// marks the handle as outdated.
NodeData* Node::Data() const {
    return data_ != nullptr && data_->generation == generation_ ? data_ : nullptr;
}

const std::string& Node::Name() const {
    return *this ? data_->name : NoText;
}

Node Node::SetName(std::string name) const {
    if (*this) {
        Tree::Rename(*data_, std::move(name));
    }
    return *this;
}

const std::string& Node::Tag() const {
    return *this ? data_->tag : NoText;
}

Node Node::SetTag(std::string tag) const {
    if (*this) {
        data_->tag = std::move(tag);
    }
    return *this;
}

// Climbs by NamedParent, so nameless wrappers leave no trace: a "Label" in a nameless row of
// "Menu" gives "Menu/Label". Only the object asked about can appear as "(unnamed)".
std::string Node::Path() const {
    const Node above = NamedParent();
    const std::string name = *this && Name().empty() ? "(unnamed)" : Name();
    return above ? above.Path() + "/" + name : name;
}

Node Node::SetShown(bool shown) const {
    // Setting the present value again costs no layout and no refresh.
    if (*this && data_->shown != shown) {
        data_->shown = shown;
        data_->layout.slot.reset();
        LayoutPass::Invalidate(*data_->parent);
        Lifecycle::Refresh(*data_);
    }
    return *this;
}

bool Node::IsShown() const {
    return *this && data_->shown;
}

bool Node::IsVisible() const {
    return *this && data_->visible;
}

Node Node::AttachTo(Node parent) const {
    if (!*this || !parent) {
        return *this;
    }
    // IsInside is also true for the object itself, so this refuses both itself and its descendants
    // as the new parent. Either would close a loop in the tree, and walks up or down it would not
    // end.
    if (parent.IsInside(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot become a child of {}", Path(), parent.Path()));
    }
    Tree::Unlink(*data_);
    Tree::Link(*data_, *parent.data_);
    Lifecycle::Refresh(*data_);
    return *this;
}

// Counts every entry of the parent's list, hidden siblings included.
int Node::SiblingIndex() const {
    if (!*this) {
        return 0;
    }
    const auto& siblings = data_->parent->children;
    return static_cast<int>(std::ranges::find(siblings, data_) - siblings.begin());
}

Node Node::SetSiblingIndex(int index) const {
    if (*this) {
        auto& siblings = data_->parent->children;
        std::erase(siblings, data_);
        // The object is already out of the list, so the size here is the number of the others.
        // Among 4 siblings the index is held to 0 to 3, where 3 is the last place; BringToFront
        // relies on this by passing the largest int.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), data_);
        LayoutPass::Invalidate(*data_->parent);
    }
    return *this;
}

Node Node::BringToFront() const {
    return SetSiblingIndex(std::numeric_limits<int>::max());
}

Node Node::Clone(Node parent) const {
    return CloneInto(Data(), parent.Data());
}

Node Node::Clone() const {
    // The check must come before data_->parent is read, which an empty handle could not do.
    return *this ? CloneInto(data_, data_->parent) : Node{};
}

void Node::Destroy() const {
    if (*this) {
        Lifecycle::Doom(*data_);
    }
}

// Counting upwards works because Destroy leaves the child in the list until the end of the frame.
// If it were removed at once, the next one would slide into its index and be passed over.
void Node::DestroyChildren(int keep) const {
    for (int index = keep; index < ChildCount(); ++index) {
        ChildAt(index).Destroy();
    }
}

// An object below a doomed one counts too. The climb ends at the top, where Parent() is empty and
// so answers false.
bool Node::IsBeingDestroyed() const {
    return *this && (data_->doomed || Parent().IsBeingDestroyed());
}

// A nested object is moved to the root with everything below it, and its anchors then refer to the
// root.
void Node::KeepAcrossScenes() const {
    if (!*this) {
        return;
    }
    data_->persistent = true;
    if (Parent()) {
        Tree::Unlink(*data_);
        Tree::Link(*data_, Tree::Root());
        Lifecycle::Refresh(*data_);
    }
}

float Node::Opacity() const {
    return *this ? data_->opacity : 0;
}

Node Node::SetOpacity(float opacity) const {
    if (*this) {
        data_->opacity = opacity;
    }
    return *this;
}

Node Node::SetPointerMode(PointerMode mode) const {
    if (*this) {
        data_->pointerMode = mode;
    }
    return *this;
}

Node Node::On(EventKind kind, EventHandler handler) const {
    if (*this) {
        // Only handlers set by On are replaceable, so those added by Bind survive. An empty
        // handler thus just removes the earlier one. A new handler goes to the end and runs after
        // those already there.
        std::erase_if(data_->bindings, [kind](const Binding& old) { return old.kind == kind && old.replaceable; });
        if (handler) {
            data_->bindings.push_back({.kind = kind, .replaceable = true, .handler = std::move(handler)});
        }
    }
    return *this;
}

Node Node::Bind(EventKind kind, EventHandler handler) const {
    if (*this) {
        data_->bindings.push_back({.kind = kind, .replaceable = false, .handler = std::move(handler)});
    }
    return *this;
}

// The handlers run are those bound when the event began: one removed by an earlier handler still
// runs, and one added waits for the next event.
void Node::Emit(EventKind kind, Vec2 pointer) const {
    if (!*this || !data_->IsBound(kind)) {
        return;
    }
    const Event event{.source = *this, .pointer = pointer};
    // A copy, because a handler may bind another in its own place.
    for (const Binding& binding : std::vector(data_->bindings)) {
        if (binding.kind == kind) {
            RunGuarded(event.source, [&] { binding.handler(event); });
        }
    }
}

// The owner of the routines is made on first use, so objects that never run one carry only a null
// pointer.
RoutineHandle Node::Start(Routine routine) const {
    if (!IsVisible()) {
        return {};
    }
    if (!data_->routines) {
        data_->routines = std::make_unique<RoutineOwner>();
    }
    return data_->routines->Start(std::move(routine));
}

void Node::StopRoutines() const {
    if (*this && data_->routines) {
        data_->routines->StopAll();
    }
}

// A view into the object's own list; attaching a component can move that list, so do not hold the
// span across it.
std::span<const std::unique_ptr<Component>> Node::Components() const {
    if (!*this) {
        return {};
    }
    return data_->components;
}

Component& Node::Attach(std::unique_ptr<Component> component, CopyComponent copy) const {
    if (!*this) {
        return Lifecycle::Park(std::move(component));
    }
    // The list holds pointers, so this reference stays good when later components make the list
    // grow. Owner and copy function are set before Sync, so the component is complete by then.
    Component& attached = *data_->components.emplace_back(std::move(component));
    attached.owner_ = *this;
    attached.copy_ = copy;
    InvalidateLayout();
    Lifecycle::Sync(attached);
    return attached;
}

void Node::ThrowMissing(const std::type_info& component) const {
    // The demangled name is allocated with malloc and must be released with free. It is null on
    // failure, and then the raw name is shown, such as "N8quorvane9ComponentE" for
    // quorvane::Component.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(component.name(), nullptr, nullptr, nullptr), &std::free};
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), name ? name.get() : component.name()));
}

}  // namespace quorvane
