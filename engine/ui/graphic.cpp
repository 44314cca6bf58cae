/*
 * Ties a graphic to its object: the rect is ensured on waking and on each access, and the canvas
 * is searched for anew on every call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void Graphic::Awake() {
    EnsureRect(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return EnsureRect(gameObject());
}

Canvas* Graphic::GetCanvas() const {
    for (SceneObject* o = &gameObject(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled())
            return c;
    }
    return nullptr;
}

}  // namespace eng::ui
