/*
 * Works out how big interface objects want to be and runs the pass that applies it. RebuildLayout
 * gathers the active groups and fitters from the root down, then for each axis measures the groups
 * from the leaves up and places from the root down. GetLayoutSizes ties the levels together: a
 * parent reading a nested group's size gets the totals that group stored when it was measured, so
 * measuring has to come first.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace eng::ui {

bool TakesPartInLayout(const SceneObject& object) {
    if (!object.ActiveInHierarchy() || !RectOf(object))
        return false;
    // A disabled LayoutElement counts as absent, so its ignoreLayout flag has no effect.
    auto* e = object.GetComponent<LayoutElement>();
    return !(e && e->Enabled() && e->ignoreLayout);
}

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
    const SceneObject& object = rect.gameObject();
    const int i = static_cast<int>(axis);
    LayoutSizes s;
    // Content first: a group's totals, else the largest wish of the object's graphics.
    if (auto* g = object.GetComponent<LayoutGroup>(); g && g->Enabled()) {
        s = g->Totals(axis);
    } else {
        // Graphics supply only a preferred size; min and flexible stay 0 unless a LayoutElement
        // sets them below.
        for (Graphic* gr : object.GetComponents<Graphic>()) {
            if (!gr->Enabled())
                continue;
            Vec2 pref = gr->PreferredSize();
            // Wrapped text is as high as its lines at the width it has been given.
            if (auto* label = dynamic_cast<Label*>(gr); label && axis == Axis::Vertical)
                pref = label->PreferredSizeForWidth(rect.GetRect().width);
            s.preferred = std::max(s.preferred, pref[i]);
        }
    }
    if (auto* e = object.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float mn = axis == Axis::Horizontal ? e->minWidth : e->minHeight;
        float pr = axis == Axis::Horizontal ? e->preferredWidth : e->preferredHeight;
        float fx = axis == Axis::Horizontal ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0.0f)
            s.min = mn;
        if (pr >= 0.0f)
            s.preferred = pr;
        if (fx >= 0.0f)
            s.flexible = fx;
    }
    // A minimum lifts the preferred size: a graphic wishing for 80 with minWidth 120 ends up with
    // 120 for both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

namespace {

void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    bool group = false;
    if (auto* g = object.GetComponent<LayoutGroup>(); g && g->Enabled())
        group = true;
    if (auto* f = object.GetComponent<ContentSizeFitter>(); f && f->Enabled())
        group = true;
    if (group)
        out.push_back(&object);
    // Parents are appended before their descendants, and plain objects are walked through, so
    // RebuildLayout gets a parent-first list that it can read backwards to measure.
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), out);
}

}  // namespace

void RebuildLayout(SceneObject& root) {
    std::vector<SceneObject*> nodes;
    Collect(root, nodes);
    if (nodes.empty())
        return;
    // Width before height, since wrapped text needs its width to know its height.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (auto* g = (*it)->GetComponent<LayoutGroup>(); g && g->Enabled())
                g->CalculateInput(axis);
        }
        for (SceneObject* node : nodes) {
            // The fitter goes first so that a group on the same object shares out the new size,
            // not the old one.
            if (auto* f = node->GetComponent<ContentSizeFitter>(); f && f->Enabled())
                f->SetLayout(axis);
            if (auto* g = node->GetComponent<LayoutGroup>(); g && g->Enabled())
                g->SetLayout(axis);
        }
    }
}

}  // namespace eng::ui
