/*
 * Builds tweens from a getter and a setter on the material, each passed through one helper that
 * ties it to the material's lifetime.
 */
#include "engine/render/material_tweens.h"

#include "engine/tween/factories.h"

namespace eng::tween {

namespace {
// The setters hold a plain pointer: the material's life handle stops the tween before the
// material goes away.
Tween Keyed(Tween tween, Material& m) {
    // The address is the key for finding the tween; the handle tells when the material is gone.
    return tween.SetTarget(&m, m.Handle());
}
}  // namespace

Tween Float(Material& material, PropertyId property, float end, float duration) {
    Material* m = &material;
    return Keyed(To([m, property] { return m->GetFloat(property); },
                    [m, property](float v) { m->SetFloat(property, v); }, end, duration),
                 material);
}

// Looks the name up once, so the steps of the tween work by id.
Tween Float(Material& material, std::string_view property, float end, float duration) {
    return Float(material, Material::PropertyToId(property), end, duration);
}

// Writes the whole colour including alpha, so running it together with Fade makes both write
// alpha.
Tween ColorTo(Material& material, const Color& end, float duration) {
    Material* m = &material;
    return Keyed(To([m] { return m->GetColor(); }, [m](Color c) { m->SetColor(c); }, end, duration),
                 material);
}

Tween ColorTo(Material& material, PropertyId property, const Color& end, float duration) {
    Material* m = &material;
    return Keyed(To([m, property] { return m->GetColor(property); },
                    [m, property](Color c) { m->SetColor(property, c); }, end, duration),
                 material);
}

Tween Fade(Material& material, float endAlpha, float duration) {
    Material* m = &material;
    return Keyed(To([m] { return m->GetColor().a; },
                    [m](float a) {
                        // Reads the colour afresh at each step and replaces only alpha, so changes
                        // made to red, green and blue meanwhile survive.
                        Color c = m->GetColor();
                        c.a = a;
                        m->SetColor(c);
                    },
                    endAlpha, duration),
                 material);
}

}  // namespace eng::tween
