/*
 * Reuses the scene's live preview root, or creates one that is switched off before the caller can
 * build under it.
 */
#include "framework/databases/template_of.h"

namespace Vornhelm::Databases::detail {

eng::SceneObject* TemplatePreviewRoot(eng::Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        eng::SceneObject* root = scene.Root(i);
        // A root awaiting destruction would take new previews with it.
        if (root && root->Name() == kTemplatePreviewRoot && !root->IsDestroyPending())
            return root;
    }
    eng::SceneObject& root = scene.Create(kTemplatePreviewRoot);
    root.SetActive(false);
    return &root;
}

}  // namespace Vornhelm::Databases::detail
