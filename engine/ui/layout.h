#pragma once
// Automatic layout: what size an interface object would like (LayoutElement overrides, or
// what its graphic or layout group reports) and the pass that sizes and places children of
// layout groups and content size fitters, width first, then height.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

class LayoutElement : public Component {
public:
    // Layout groups leave this object where it is.
    bool ignoreLayout = false;
    // Negative means "not set": the object's own content decides.
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
};

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Min, preferred and flexible size of the object along the axis.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);
// Whether layout groups arrange this object (active and not ignoring layout).
bool TakesPartInLayout(const SceneObject& object);

// Sizes and places everything below root that layout groups and fitters control.
void RebuildLayout(SceneObject& root);

}  // namespace eng::ui
