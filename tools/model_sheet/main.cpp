// Renders the game's models to PNG pictures so they can be looked at: every village and
// obstacle tier on a small island from the game's high three-quarter camera, by day or by
// night, the menu island, or one tier up close.
//
//   model_sheet OUT.png [sheet|night|showcase|icons|village N|obstacle N] [WIDTH HEIGHT]
//
// "icons" lays out every icon: item icons through the renderer, the same drawn in software,
// then the power-up and message icons, the default slot picture and the logos.
//
// Needs a display (a real one or Xvfb).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"
#include "support/gl_picture.h"
#include "world/art/icons.h"
#include "world/art/model_raster.h"
#include "world/art/models.h"
#include "world/art/village_material.h"

namespace {

using namespace eng;
namespace Art = Vornhelm::Art;

// One complete lighting setup. `euler` is the sun's pitch, yaw and roll in degrees; `sky`,
// `horizon` and `ground` are the ambient light on the models, while the three `sky...` colours
// after them paint the background.
struct Light3 {
    Color sun;
    float intensity;
    Vec3 euler;
    Color sky, horizon, ground;
    Color skyTop, skyHorizon, skyBottom;
};

// Both looks are filled by position, so the values must stay in the order in which Light3 declares
// its fields.
const Light3 kDay{Color(1.0f, 0.93f, 0.8f),    1.35f,
                  {45.0f, -35.0f, 0.0f},       Color::Bytes(160, 186, 220),
                  Color::Bytes(186, 180, 164), Color::Bytes(120, 108, 90),
                  Color::Bytes(96, 160, 226),  Color::Bytes(214, 234, 246),
                  Color::Bytes(150, 196, 226)};
const Light3 kNight{Color(0.62f, 0.7f, 1.0f),  0.55f,
                    {55.0f, 30.0f, 0.0f},      Color::Bytes(70, 84, 140),
                    Color::Bytes(60, 66, 104), Color::Bytes(36, 36, 52),
                    Color::Bytes(16, 22, 54),  Color::Bytes(52, 64, 112),
                    Color::Bytes(26, 36, 72)};

// Creates the sun object and writes the look into the render system's settings, overwriting what
// was there. The settings keep a pointer to the light, which belongs to the scene, so the sun must
// stay alive until the picture is taken.
void SetLight(Scene& scene, RenderSystem& rs, const Light3& l) {
    SceneObject& sun = scene.Create("Sun");
    sun.transform().SetEulerAngles(l.euler);
    auto& light = sun.AddComponent<Light>();
    light.color = l.sun;
    light.intensity = l.intensity;
    light.shadowStrength = 0.7f;
    light.shadowDistance = 160.0f;
    light.shadowSoftness = 1.5f;
    RenderSettings& st = rs.settings();
    st.sun = &light;
    st.ambientSkyColor = l.sky;
    st.ambientEquatorColor = l.horizon;
    st.ambientGroundColor = l.ground;
    st.ambientIntensity = 0.8f;
    st.defaultSky.top = l.skyTop;
    st.defaultSky.horizon = l.skyHorizon;
    st.defaultSky.bottom = l.skyBottom;
    st.fog = false;
}

// Creates a child and places it in its parent's space, with `yaw` in degrees. The scene owns the
// object; the returned reference is there for a builder to fill.
SceneObject& Put(Scene& scene, SceneObject* parent, const char* name, Vec3 at, float yaw = 0.0f) {
    SceneObject& o = scene.Create(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles({0, yaw, 0});
    return o;
}

// A board of w x h tiles with the border sections an edge needs, its cell (0, 0) at the origin.
void Island(Scene& scene, SceneObject& root, int w, int h) {
    // Tiles are centred on their cells, so a tile reaches `half` to each side. Every outer tile
    // edge is covered in two halves, and the half next to a board corner is left out because the
    // corner section takes its place. A 5 by 3 board gets 24 side sections and 4 corners.
    const float s = Art::kTileSize, half = s * 0.5f;
    for (int x = 0; x < w; ++x) {
        for (int z = 0; z < h; ++z) {
            Vec3 c(float(x) * s, 0, float(z) * s);
            Art::BuildTileTop(Put(scene, &root, "Tile", c));
            // The offsets fit a section that starts at its own origin and runs half a tile along
            // its local x axis. On this edge the first piece covers the left half of the tile and
            // the next one the right half.
            if (z == 0 && x > 0)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(-half, 0, -half)));
            if (z == 0 && x < w - 1)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(0, 0, -half)));
            // Turned by 180 degrees a section runs towards -x, so its start moves to the
            // right-hand end of the half it covers. The two remaining edges shift their starts in
            // the same way.
            if (z == h - 1 && x < w - 1)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(half, 0, half), 180));
            if (z == h - 1 && x > 0)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(0, 0, half), 180));
            if (x == w - 1 && z > 0)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(half, 0, -half), -90));
            if (x == w - 1 && z < h - 1)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(half, 0, 0), -90));
            if (x == 0 && z > 0)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(-half, 0, 0), 90));
            if (x == 0 && z < h - 1)
                Art::BuildBorderSide(Put(scene, &root, "Side", c + Vec3(-half, 0, half), 90));
            // Corner sections sit exactly on the board's outer corner points, half a tile out from
            // the tile's centre on both axes.
            if (x == w - 1 && z == h - 1)
                Art::BuildBorderCorner(Put(scene, &root, "NE", c + Vec3(half, 0, half), 270));
            if (x == 0 && z == h - 1)
                Art::BuildBorderCorner(Put(scene, &root, "WN", c + Vec3(-half, 0, half), 180));
            if (x == w - 1 && z == 0)
                Art::BuildBorderCorner(Put(scene, &root, "ES", c + Vec3(half, 0, -half), 0));
            if (x == 0 && z == 0)
                Art::BuildBorderCorner(Put(scene, &root, "SW", c + Vec3(-half, 0, -half), 90));
        }
    }
    // A notch cut out of the far corner is framed by a concave section on the board; here
    // one stands on its own beside the island to be looked at.
    Art::BuildBorderCornerOuter(Put(scene, &root, "Concave", Vec3(-3 * s, 0, s * 0.5f)));
    // The tile's centre is at (-2.5 s, 0, 0), which puts its -x, +z corner at (-3 s, 0, 0.5 s),
    // the very point where the concave section stands.
    Art::BuildTileTop(Put(scene, &root, "LoneTile", Vec3(-3 * s + half, 0, s * 0.5f - half)));
}

// Lays nine tiles of 60 units in a 3 by 3 grid, 180 units across, 5 units below the given centre.
void Water(Scene& scene, SceneObject& root, Vec3 center) {
    const float size = 60.0f;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            Art::BuildWaterTile(
                Put(scene, &root, "Water", center + Vec3(i * size, -5.0f, j * size)), size);
}

// Switches materials that are already in the scene, so it has to run after everything has been
// built; anything added later would keep its day look.
void SetNight(Scene& scene) {
    std::vector<Renderer*> renderers;
    for (int i = 0; i < scene.RootCount(); ++i) {
        for (Renderer* r : scene.Root(i)->GetComponentsInChildren<Renderer>(true)) {
            for (const auto& m : r->Materials()) {
                // Empty material slots and materials without the day and night property are passed
                // over. A material shared by several renderers is simply set to the same value
                // again.
                if (m && m->HasProperty(Art::kDayNightProperty))
                    m->SetFloat(Art::kDayNightProperty, 1.0f);
            }
        }
    }
}

// The game's camera: looking down at `pitch` degrees from the south-east, `distance` back.
Camera& GameCamera(Scene& scene, Vec3 target, float distance, float pitch, float yaw = -45.0f,
                   float fov = 30.0f) {
    SceneObject& o = scene.Create("Camera");
    Quat q = EulerToQuat({pitch, yaw, 0});
    Vec3 forward = q * Vec3(0, 0, 1);
    // Steps back from the target against the view direction, so the target always lies in the
    // middle of the picture. With pitch 48 and distance 125 the camera ends up about 93 units
    // above the target and 84 away from it along the ground.
    o.transform().SetPosition(target - forward * distance);
    o.transform().SetRotation(q);
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = fov;
    cam.nearClipPlane = 1.0f;
    cam.farClipPlane = 2000.0f;
    return cam;
}

// Lays pictures out in rows over a grey card, each scaled to `cell` pixels.
class Contact {
public:
    Contact(int columns, int rows, int cell)
        : columns_(columns),
          cell_(cell),
          w_(columns * cell),
          h_(rows * cell),
          sheet_{w_, h_,
                 std::vector<Color32>(std::size_t(w_) * std::size_t(h_),
                                      Color32{150, 156, 164, 255})} {}

    // Fills the slots from left to right and from the top row down, one for each call. The caller
    // must not make more calls, skipped slots included, than columns times rows.
    void Put(const Texture& t) {
        int col = index_ % columns_, row = index_ / columns_;
        ++index_;
        for (int y = 0; y < cell_; ++y) {
            for (int x = 0; x < cell_; ++x) {
                // Takes the nearest source pixel, multiplying before dividing so that the integer
                // division keeps its precision. With a 256 pixel texture in a 128 pixel cell, x =
                // 5 reads column 10.
                Color32 s = t.GetPixel(x * t.Width() / cell_, y * t.Height() / cell_);
                // Rows are bottom-up; the first row of pictures goes at the top.
                int dx = col * cell_ + x, dy = h_ - 1 - (row * cell_ + (cell_ - 1 - y));
                Color32& d = sheet_.pixels[std::size_t(dy) * std::size_t(w_) + std::size_t(dx)];
                // Blends the picture over the card by its alpha. The card's own alpha is left at
                // 255, so the saved sheet is opaque.
                float a = s.a / 255.0f;
                d.r = std::uint8_t(s.r * a + d.r * (1 - a));
                d.g = std::uint8_t(s.g * a + d.g * (1 - a));
                d.b = std::uint8_t(s.b * a + d.b * (1 - a));
            }
        }
    }
    // Leaves a slot showing the bare card.
    void Skip() { ++index_; }
    bool Save(const std::string& path) const { return sheet_.WritePng(path); }

private:
    // `sheet_` is built from `w_` and `h_`, and members are initialised in the order they are
    // declared, so the sizes must stay above it.
    int columns_, cell_, w_, h_;
    test::Picture sheet_;
    int index_ = 0;
};

// Draws the sheet at a fixed 1280 by 640 pixels and returns the program's exit code. The window
// must be open already, as the item icons use the running engine and its renderer when they can.
int IconSheet(const std::string& out) {
    Contact sheet(10, 5, 128);
    for (int t = 0; t < Art::kVillageTierCount; ++t)
        sheet.Put(*Art::VillageIcon(t)->GetTexture());
    // The software versions follow their rendered counterparts in the same tier order, so the two
    // can be compared.
    for (int t = 0; t < Art::kVillageTierCount; ++t)
        sheet.Put(*Art::RasterizeModel(Art::VillageModel(t), 128));
    for (int t = 0; t < Art::kObstacleTierCount; ++t)
        sheet.Put(*Art::ObstacleIcon(t)->GetTexture());
    for (int t = 0; t < Art::kObstacleTierCount; ++t)
        sheet.Put(*Art::RasterizeModel(Art::ObstacleModel(t), 128));
    for (auto which : {Art::PowerUpIcon::Move, Art::PowerUpIcon::Delete, Art::PowerUpIcon::LevelUp,
                       Art::PowerUpIcon::Merge})
        sheet.Put(*Art::PowerUpIconSprite(which)->GetTexture());
    for (auto which : {Art::MessageIcon::Error, Art::MessageIcon::Success,
                       Art::MessageIcon::Notification, Art::MessageIcon::Achievement})
        sheet.Put(*Art::MessageIconSprite(which)->GetTexture());
    // The eight glyph icons and these two gaps add up to ten slots, one full row of the sheet.
    sheet.Skip();
    sheet.Skip();
    sheet.Put(*Art::DefaultSlotPicture()->GetTexture());
    sheet.Put(*Art::GameLogo()->GetTexture());
    for (const auto& s : Art::SubLogos())
        sheet.Put(*s->GetTexture());
    if (!sheet.Save(out))
        return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}

}  // namespace

// Exits with 2 when the output path is missing, 1 when the window, the capture or the writing
// fails, and 0 once the picture is saved. Its path goes to standard output only on success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: model_sheet OUT.png [sheet|night|showcase|icons|village N|obstacle N] "
                     "[WIDTH HEIGHT]\n");
        return 2;
    }
    std::string out = argv[1];
    std::string mode = argc > 2 ? argv[2] : "sheet";
    // `next` is the position of WIDTH. A tier number pushes it back by one: in "out.png village 3
    // 800 600" the tier is argv[3] and the size starts at argv[4].
    int next = 3;
    int tier = 0;
    if (mode == "village" || mode == "obstacle") {
        tier = argc > 3 ? std::atoi(argv[3]) : 0;
        next = 4;
    }
    // The size counts only when both numbers are given; a lone WIDTH leaves the picture at 1600 by
    // 900.
    int w = argc > next + 1 ? std::atoi(argv[next]) : 1600;
    int h = argc > next + 1 ? std::atoi(argv[next + 1]) : 900;

    // The window owns the engine and scene that everything below refers to, so it must live to the
    // end. Its 320 by 180 size has no bearing on the picture, which is captured at `w` by `h`.
    test::GlWindow window;
    // Open reports failure as a message, and an empty string means success.
    if (std::string whyNot = window.Open({320, 180}, "Marrowfen model sheet"); !whyNot.empty()) {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        return 1;
    }
    RenderSystem& rs = window.render();
    Scene& scene = window.engine().scene();
    // The icon sheet needs neither the sun nor a model scene, and it ignores WIDTH and HEIGHT.
    if (mode == "icons")
        return IconSheet(out);
    bool night = mode == "night";
    SetLight(scene, rs, night ? kNight : kDay);
    SceneObject& root = scene.Create("Sheet");

    // Each branch below sets the camera, which is why it can be dereferenced for the capture
    // without a check.
    Camera* camera = nullptr;
    const float s = Art::kTileSize;
    if (mode == "sheet" || mode == "night") {
        // Village tiers 0..4 in the front row, 5..9 behind, obstacles at the back.
        Island(scene, root, 5, 3);
        for (int t = 0; t < Art::kVillageTierCount; ++t) {
            // The remainder gives the column and the quotient the row: tier 7 stands in column 2
            // of row 1.
            Vec3 at(float(t % 5) * s, 0, float(t / 5) * s);
            Art::BuildVillageItem(Put(scene, &root, "Village", at), t);
        }
        for (int t = 0; t < Art::kObstacleTierCount; ++t)
            Art::BuildObstacleItem(Put(scene, &root, "Obstacle", Vec3(t * s, 0, 2 * s)), t);
        Water(scene, root, Vec3(2 * s, 0, s));
        // Aims at 1.6 tiles along x instead of the board's middle at 2, which brings the concave
        // sample at -3 nearer to the centre of the picture.
        camera = &GameCamera(scene, Vec3(1.6f * s, 0, 1.0f * s), 125.0f, 48.0f);
    } else if (mode == "showcase") {
        Art::BuildMenuShowcase(root);
        Water(scene, root, Vec3(0));
        camera = &GameCamera(scene, Vec3(0, 0, 0), 90.0f, 32.0f, -30.0f);
    } else {
        // Reached by "village" and "obstacle", and also by any unknown mode word, which draws
        // obstacle tier 0 because `tier` was never read.
        Art::BuildTileTop(Put(scene, &root, "Tile", Vec3(0)));
        SceneObject& item = Put(scene, &root, "Item", Vec3(0));
        if (mode == "village")
            Art::BuildVillageItem(item, tier);
        else
            Art::BuildObstacleItem(item, tier);
        Art::BuildBonusMark(Put(scene, &root, "Bonus", Vec3(3.6f, 0.1f, -3.6f)));
        camera = &GameCamera(scene, Vec3(0, 3.0f, 0), 34.0f, 40.0f);
    }
    if (night)
        SetNight(scene);
    test::Picture picture = window.CaptureCamera(*camera, {w, h});
    if (picture.Empty()) {
        std::fprintf(stderr, "could not read the picture back\n");
        return 1;
    }
    if (!picture.WritePng(out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
