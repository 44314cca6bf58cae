/*
 * Keeps the scene tree consistent while objects move, switch on or off, and gain or lose
 * components. Each object is owned by one list, its parent's children or the scene's roots, and
 * Siblings picks that list from parent_. SetActive and SetParent end in RefreshActivation, which
 * stores the new state over the subtree before any hook runs. Since hooks may call back into these
 * methods, code that runs after a hook looks things up again.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/scene.h"

namespace eng {

// A new object has activeSelf_ set but activeInHierarchy_ clear, so it counts as inactive until a
// RefreshActivation reaches it.
SceneObject::SceneObject(Key, Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsDestroyPending() const {
    // The flag may sit on any ancestor, so the walk goes up to the root.
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o->destroyPending_)
            return true;
    }
    return false;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // Under an inactive parent this changes nothing yet; the stored flag takes effect when the
    // parent becomes active.
    RefreshActivation();
}

void SceneObject::CollectActivationChanges(std::vector<SceneObject*>& changed) {
    // An object still being built counts as inactive, which holds back everything below it too.
    bool now = activeSelf_ && !building_ && (parent_ ? parent_->activeInHierarchy_ : true);
    // Children depend on this object only through activeInHierarchy_, so when it stays the same
    // the whole branch below can be skipped.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (const auto& child : children_)
        child->CollectActivationChanges(changed);
}

void SceneObject::RefreshActivation() {
    // The whole subtree takes its new state first, so that a hook sees its children as they
    // now are; then the hooks run, parent first.
    std::vector<SceneObject*> changed;
    CollectActivationChanges(changed);
    if (changed.empty())
        return;
    // Hooks may add, remove or (de)activate anything, so walk a snapshot and let every step
    // re-read the current state. Objects are only freed at the end of the frame.
    struct Entry {
        Component* component;
        LifeHandle alive;
    };
    std::vector<Entry> components;
    for (SceneObject* o : changed) {
        components.clear();
        for (const auto& c : o->components_)
            components.push_back({c.get(), c->Handle()});
        for (const Entry& e : components) {
            // Alive must be tested before the pointer is followed. The owner test skips a
            // component that no longer belongs to the object it was listed for.
            if (e.alive.Alive() && e.component->object_ == o)
                e.component->Refresh();
        }
    }
}

// The answer follows parent_ at the moment of the call, so a caller that changes parent_ must
// fetch the old list first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return parent_ ? parent_->children_ : scene_.roots_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_)
        return;
    if (dying_ || (parent && parent->dying_)) {
        log::Warning("SetParent of \"{0}\" ignored: it is being destroyed", name_);
        return;
    }
    if (parent && &parent->scene_ != &scene_) {
        log::Warning("SetParent of \"{0}\" ignored: the parent is in another scene", name_);
        return;
    }
    // IsChildOf also holds for the object itself, so this rejects making an object its own parent
    // as well as a cycle further down.
    if (parent && parent->IsChildOf(*this)) {
        log::Warning("SetParent of \"{0}\" under \"{1}\" ignored: it would be its own ancestor",
                     name_, parent->name_);
        return;
    }
    // The world pose is computed through the current parent, so it has to be read before parent_
    // changes.
    Vec3 worldPosition = transform_.Position();
    Quat worldRotation = transform_.Rotation();
    Vec3 worldScale = transform_.LossyScale();

    auto& from = Siblings();
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Take ownership before erasing, or the erase would delete this object. parent_ is then
    // switched between the two Siblings calls, so the second one yields the new list, where the
    // object goes last.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    Siblings().push_back(std::move(self));

    if (keepWorldPose) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3(1.0f);
        auto keep = [](float world, float parentAxis, float local) {
            // World scale 6 under a parent scale of 2 gives local 3. No local value can restore
            // the world scale under a zero axis, so the old local value stays.
            return parentAxis == 0.0f ? local : world / parentAxis;
        };
        Vec3 local = transform_.LocalScale();
        transform_.SetLocalScale({keep(worldScale.x, parentScale.x, local.x),
                                  keep(worldScale.y, parentScale.y, local.y),
                                  keep(worldScale.z, parentScale.z, local.z)});
    }
    // The new parent may differ in activity from the old one, so hooks run here, after the pose is
    // settled.
    RefreshActivation();
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int SceneObject::SiblingIndex() const {
    // The const_cast only gives access to the shared helper; the list is not changed.
    const auto& list = const_cast<SceneObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int last = static_cast<int>(list.size()) - 1;
    // Clamping needs last to be at least 0, which holds while the object is in its own sibling
    // list.
    int to = std::clamp(index, 0, last);
    int from = SiblingIndex();
    if (to == from)
        return;
    auto first = list.begin();
    if (from < to) {
        // Moving index 0 to 2 in A B C D gives B C A D: the ones in between shift down by one.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        // Moving index 3 to 1 in A B C D gives A D B C: the ones in between shift up by one.
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == &ancestor)
            return true;
    }
    return false;
}

namespace {

// Next '/'-separated name of the path from pos on, skipping empty parts.
std::string_view NextPart(std::string_view path, size_t& pos) {
    // For "A//B" with pos 1 this skips to 3 and returns "B". At the end of the path the part comes
    // back empty, which callers take as the end.
    while (pos < path.size() && path[pos] == '/')
        ++pos;
    size_t end = path.find('/', pos);
    if (end == std::string_view::npos)
        end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    pos = end;
    return part;
}

}  // namespace

SceneObject* SceneObject::FindIn(const std::vector<std::unique_ptr<SceneObject>>& list,
                                 std::string_view path, size_t pos) {
    std::string_view part = NextPart(path, pos);
    if (part.empty())
        return nullptr;
    size_t rest = pos;
    // Peeks with a copy of pos, so the recursion below still starts right after the matched name.
    // A trailing slash is harmless: "Panel/" finds Panel.
    bool last = NextPart(path, rest).empty();
    // Several siblings may share a name: try each until the rest of the path matches.
    for (const auto& o : list) {
        if (o->Name() != part)
            continue;
        if (last)
            return o.get();
        if (SceneObject* found = o->FindPath(path, pos))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindPath(std::string_view path, size_t pos) const {
    return FindIn(children_, path, pos);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // Matching starts at the children, so the object's own name is not part of the path. An empty
    // path gives null.
    return FindPath(path, 0);
}

Component* SceneObject::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // The component is listed and knows its owner before Refresh, so its first hooks can already
    // look it up.
    components_.push_back(std::move(component));
    if (dying_) {
        log::Warning("Component added to \"{0}\" while it is being destroyed", name_);
        // It is still owned by the list, so the caller's reference holds, but it gets no Refresh,
        // and RemoveComponent will leave it alone.
        c.dying_ = true;
        return;
    }
    c.Refresh();
}

void SceneObject::RemoveComponent(Component& component) {
    // A lambda because the search runs twice: hooks may change the vector, which would invalidate
    // an iterator kept across them.
    auto owns = [&] {
        return std::find_if(components_.begin(), components_.end(),
                            [&](const auto& p) { return p.get() == &component; });
    };
    if (owns() == components_.end()) {
        log::Warning("RemoveComponent on \"{0}\": the component is not on this object", name_);
        return;
    }
    if (component.dying_)
        return;
    // Hooks run while the component is still on the object, as they do for a destroy at the
    // end of the frame; they may remove others, so look it up again afterwards.
    component.Disable();
    component.Finish();
    auto it = owns();
    // A hook may already have taken this component off, in which case nothing is left to hand
    // over.
    if (it == components_.end())
        return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    scene_.Retire(std::move(owned));
}

}  // namespace eng
