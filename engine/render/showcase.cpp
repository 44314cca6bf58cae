/*
 * Builds a complete demo scene in one call: sky and fog settings, sun, a board of tiles with
 * props, optional load props and particles, a camera and post-processing. BuildShowcase creates
 * one Palette and one Meshes set and passes them to the small builder functions, so props share
 * materials and geometry. Positions are fixed numbers that depend on each other and on the mesh
 * sizes, so moving or resizing one thing often means adjusting another.
 */
#include "engine/render/showcase.h"

#include <cmath>
#include <cstdint>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"

namespace eng {

namespace {

// Makes a new material on each call; sharing comes from the Palette that stores the result.
std::shared_ptr<Material> Lit(Color c) {
    auto m = Material::Create(Material::kLit);
    m->SetColor(c);
    return m;
}

SceneObject& Prop(Scene& scene, SceneObject* parent, const char* name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 pos, float yaw = 0.0f) {
    SceneObject& o = scene.Create(name, parent);
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalEulerAngles({0, yaw, 0});
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// One material per surface kind, shared by the props that use it, so changing one recolours them
// all.
struct Palette {
    std::shared_ptr<Material> grass = Lit(Color::Bytes(124, 166, 92));
    std::shared_ptr<Material> path = Lit(Color::Bytes(214, 190, 142));
    std::shared_ptr<Material> wall = Lit(Color::Bytes(240, 228, 205));
    std::shared_ptr<Material> wallWarm = Lit(Color::Bytes(236, 196, 150));
    std::shared_ptr<Material> roof = Lit(Color::Bytes(196, 86, 64));
    std::shared_ptr<Material> roofBlue = Lit(Color::Bytes(92, 124, 176));
    std::shared_ptr<Material> trunk = Lit(Color::Bytes(122, 88, 62));
    std::shared_ptr<Material> leaves = Lit(Color::Bytes(84, 150, 80));
    std::shared_ptr<Material> leavesLight = Lit(Color::Bytes(132, 176, 72));
    std::shared_ptr<Material> stone = Lit(Color::Bytes(176, 172, 168));
    std::shared_ptr<Material> water = Lit(Color::Bytes(96, 170, 205));
    // The emission is above 1 in every channel, which lifts the lantern over the bloom threshold
    // of 1.0 set in BuildShowcase.
    std::shared_ptr<Material> glow = [] {
        auto m = Lit(Color::Bytes(255, 230, 170));
        m->SetEmission(Color(3.0f, 2.3f, 1.2f));
        return m;
    }();
};

// A wide flat meadow whose squares differ a little in shade, so the ground does not read
// as one flat sheet.
std::shared_ptr<Mesh> Meadow() {
    auto m = shapes::Plane(800.0f, 100);
    std::uint32_t hash = 2166136261u;
    // Each run of six colours is treated as one square, which needs a mesh whose squares do not
    // share vertices.
    for (std::size_t quad = 0; quad * 6 < m->colors.size(); ++quad) {
        // The hash depends only on the order of the squares, so the meadow looks the same each
        // run. Overflow simply wraps because the type is unsigned.
        hash = (hash ^ std::uint32_t(quad)) * 16777619u;
        // Runs from 0.965 to just under 1.015; a remainder of 500 gives 0.965 + 0.5 * 0.05 = 0.99.
        float shade = 0.965f + float(hash % 1000u) / 1000.0f * 0.05f;
        // All six vertices get the same shade, so the square stays even instead of blending across
        // its corners.
        for (std::size_t v = quad * 6; v < quad * 6 + 6 && v < m->colors.size(); ++v) {
            m->colors[v] = Color(shade, shade, shade);
        }
    }
    m->Apply();
    return m;
}

// The offsets in House, Tree and BuildShowcase are worked out from these sizes; change them
// together.
struct Meshes {
    std::shared_ptr<Mesh> ground = Meadow();
    std::shared_ptr<Mesh> tile = shapes::Box({9.6f, 0.6f, 9.6f});
    std::shared_ptr<Mesh> house = shapes::Box({4.0f, 3.0f, 4.0f});
    // Four sides make the cone a pyramid, which House turns by 45 degrees to line its edges up
    // with the walls.
    std::shared_ptr<Mesh> roof = shapes::Cone(3.4f, 2.4f, 4);
    std::shared_ptr<Mesh> trunk = shapes::Cylinder(0.35f, 1.6f, 6);
    std::shared_ptr<Mesh> canopy = shapes::Cone(1.8f, 3.6f, 7);
    std::shared_ptr<Mesh> bush = shapes::Sphere(1.4f, 1);
    std::shared_ptr<Mesh> pillar = shapes::Box({1.2f, 7.0f, 1.2f});
    std::shared_ptr<Mesh> lantern = shapes::Sphere(0.55f, 1);
    std::shared_ptr<Mesh> rock = shapes::Sphere(0.9f, 0);
    std::shared_ptr<Mesh> chimney = shapes::Box({0.6f, 1.6f, 0.6f});
};

void House(Scene& scene, SceneObject* parent, const Palette& p, const Meshes& m, Vec3 at, float yaw,
           bool blue) {
    SceneObject& h = scene.Create("House", parent);
    h.transform().SetLocalPosition(at);
    h.transform().SetLocalEulerAngles({0, yaw, 0});
    // The 0.3 is the top of a board tile, which is 0.6 high and centred on y = 0. The walls are 3
    // high and so reach from 0.3 to 3.3, where the roof begins; the roof ends at 5.7.
    Prop(scene, &h, "Walls", m.house, blue ? p.wallWarm : p.wall, {0, 1.5f + 0.3f, 0});
    Prop(scene, &h, "Roof", m.roof, blue ? p.roofBlue : p.roof, {0, 3.0f + 1.2f + 0.3f, 0}, 45.0f);
    // Spans 4.1 to 5.7, so it starts inside the roof and ends level with its peak.
    Prop(scene, &h, "Chimney", m.chimney, p.stone, {0.9f, 4.9f, 0.9f});
}

void Tree(Scene& scene, SceneObject* parent, const Palette& p, const Meshes& m, Vec3 at,
          float scale, bool light) {
    SceneObject& t = scene.Create("Tree", parent);
    t.transform().SetLocalPosition(at);
    // Scales the whole tree about its base point, including the offsets of trunk and canopy.
    t.transform().SetLocalScale(Vec3(scale));
    // Before scaling the trunk spans 0.3 to 1.9 and the canopy sits on it, from 1.9 to 5.5. The
    // canopy's turn comes from the x position, so x = 10 gives 130 degrees and trees differ
    // without random numbers.
    Prop(scene, &t, "Trunk", m.trunk, p.trunk, {0, 0.8f + 0.3f, 0});
    Prop(scene, &t, "Canopy", m.canopy, light ? p.leavesLight : p.leaves,
         {0, 1.6f + 1.8f + 0.3f, 0}, at.x * 13.0f);
}

// A particle system on an object of its own, seeded so the showcase looks the same each run.
ParticleSystem& Emitter(Scene& scene, SceneObject* parent, const char* name, Vec3 at,
                        std::uint32_t seed) {
    SceneObject& o = scene.Create(name, parent);
    o.transform().SetLocalPosition(at);
    auto& ps = o.AddComponent<ParticleSystem>();
    // The automatic seed has to be off for the fixed one to count.
    ps.useAutoRandomSeed = false;
    ps.randomSeed = seed;
    return ps;
}

ParticleSystem& Sparks(Scene& scene, SceneObject* parent, Vec3 at) {
    ParticleSystem& ps = Emitter(scene, parent, "Sparks", at, 7);
    ps.main.duration = 2.0f;
    ps.main.startLifetime = MinMax(1.2f, 2.0f);
    ps.main.startSpeed = MinMax(1.0f, 2.5f);
    ps.main.startSize = MinMax(0.5f, 0.9f);
    ps.main.startColor = Color(1.0f, 0.85f, 0.45f);
    // Negative gravity lets the sparks drift upward.
    ps.main.gravityModifier = -0.05f;
    ps.main.drag = 0.6f;
    // With a mean lifetime of 1.6 seconds, this rate alone keeps about 38 sparks alive.
    ps.emission.rateOverTime = 24.0f;
    ps.emission.bursts = {{0.0f, 20, 1, 0.0f}};
    ps.shape.shape = EmitShape::Sphere;
    ps.shape.radius = 0.6f;
    // Alpha rises from 0 to 1 in the first 15 percent of a spark's life and falls back to 0 at its
    // end, so sparks neither pop in nor vanish abruptly.
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color =
        Gradient({{Color(1.0f, 0.95f, 0.7f), 0.0f}, {Color(1.0f, 0.6f, 0.3f), 1.0f}},
                 {{0.0f, 0.0f}, {1.0f, 0.15f}, {0.0f, 1.0f}});
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = Curve::Linear(1.0f, 0.3f);
    ps.GetMaterial()->SetEmission(Color(1.4f, 1.0f, 0.5f));
    return ps;
}

ParticleSystem& Smoke(Scene& scene, SceneObject* parent, Vec3 at) {
    ParticleSystem& ps = Emitter(scene, parent, "Smoke", at, 11);
    ps.main.duration = 3.0f;
    ps.main.startLifetime = MinMax(2.5f, 3.5f);
    ps.main.startSpeed = MinMax(0.8f, 1.4f);
    ps.main.startSize = MinMax(0.8f, 1.2f);
    ps.main.startColor = Color(0.92f, 0.92f, 0.95f, 0.55f);
    ps.emission.rateOverTime = 8.0f;
    ps.shape.shape = EmitShape::Cone;
    ps.shape.radius = 0.2f;
    ps.shape.angle = 12.0f;
    // The same fade as for sparks, but peaking at 0.6 to keep the smoke thin.
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color =
        Gradient({{Color::White(), 0.0f}}, {{0.0f, 0.0f}, {0.6f, 0.2f}, {0.0f, 1.0f}});
    ps.sizeOverLifetime.enabled = true;
    // Puffs spread as they age: one that starts at size 1.0 goes from 0.6 to 2.2.
    ps.sizeOverLifetime.size = Curve::Linear(0.6f, 2.2f);
    Material* m = ps.GetMaterial();
    m->SetBlend(BlendMode::Transparent);
    return ps;
}

}  // namespace

// The returned pointers refer to objects owned by the scene and are good only while those exist.
// With fewer than two particle systems smoke stays null, and with none sparks does too.
Showcase BuildShowcase(Scene& scene, const ShowcaseOptions& options) {
    Showcase s;
    Palette p;
    Meshes m;
    SceneObject& root = scene.Create("Showcase");
    s.root = &root;

    // Without a render system the scene is still built; only the global settings are left alone.
    RenderSystem* rs = RenderSystem::Get();
    if (rs) {
        RenderSettings& st = rs->settings();
        st.defaultSky.top = Color::Bytes(70, 130, 210);
        st.defaultSky.horizon = Color::Bytes(236, 222, 200);
        st.defaultSky.bottom = Color::Bytes(178, 168, 150);
        st.defaultSky.exponent = 3.0f;
        st.ambientSkyColor = Color::Bytes(150, 172, 206);
        st.ambientEquatorColor = Color::Bytes(170, 164, 150);
        st.ambientGroundColor = Color::Bytes(112, 100, 84);
        st.ambientIntensity = 0.75f;
        st.fog = true;
        // Fog fades the far ground into the horizon colour.
        st.fogColor = st.defaultSky.horizon;
        // The fog is complete at 320, short of the camera's far plane at 400, so the cut-off does
        // not show.
        st.fogStartDistance = 70.0f;
        st.fogEndDistance = 320.0f;
    }

    SceneObject& sun = scene.Create("Sun", &root);
    // At 38 degrees above the horizon, the sun gives the pillar of height 7 a shadow about 9 long.
    sun.transform().SetEulerAngles({38.0f, -60.0f, 0.0f});
    auto& light = sun.AddComponent<Light>();
    light.color = Color(1.0f, 0.9f, 0.76f);
    light.intensity = 1.45f;
    light.shadowStrength = 0.85f;
    light.shadowDistance = 70.0f;
    light.shadowSoftness = 1.8f;
    if (rs)
        rs->settings().sun = &light;

    Prop(scene, &root, "Ground", m.ground, p.grass, {0, 0, 0});
    // A board of raised tiles in the middle, like the game's.
    SceneObject& board = scene.Create("Board", &root);
    // Tiles are 9.6 wide on a grid of 10, which leaves gaps of 0.4 between them.
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            // The pond corner is tested first, as its sum of 0 would otherwise make it a path.
            // Corners and centre are path and the rest grass; a sum of -1 leaves remainder -1,
            // which is still not 0.
            bool pond = x == 1 && z == -1;
            Prop(scene, &board, "Tile", m.tile,
                 pond ? p.water : ((x + z) % 2 == 0 ? p.path : p.grass),
                 {x * 10.0f, 0.0f, z * 10.0f});
        }
    }
    House(scene, &board, p, m, {-10, 0, 10}, 10.0f, false);
    House(scene, &board, p, m, {0, 0, 10}, -8.0f, true);
    House(scene, &board, p, m, {-10, 0, -10}, 30.0f, true);
    Tree(scene, &board, p, m, {10, 0, 10}, 1.2f, false);
    Tree(scene, &board, p, m, {12.5f, 0, 7.5f}, 0.8f, true);
    Tree(scene, &board, p, m, {-12, 0, 0}, 1.0f, true);
    Prop(scene, &board, "Bush", m.bush, p.leavesLight, {-8, 1.0f, -1.5f});
    // Both rocks stand in the pond tile, which covers x 5.2 to 14.8 and z -14.8 to -5.2, with
    // their undersides sunk below its top.
    Prop(scene, &board, "Rock", m.rock, p.stone, {12, 0.9f, -12}, 20.0f);
    Prop(scene, &board, "Rock", m.rock, p.stone, {8.5f, 0.7f, -7.5f}, 70.0f);

    // The top of the centre tile. The pillar is placed by its middle, hence the extra 3.5, half
    // its height.
    s.pillarBase = {0, 0.3f, 0};
    Prop(scene, &board, "Pillar", m.pillar, p.stone, {0, 0.3f + 3.5f, 0});
    // Used as a local position and returned as a world one, which agree only while root and board
    // stay at the origin.
    s.lanternPosition = {4.0f, 2.2f, -4.0f};
    Prop(scene, &board, "Lantern", m.lantern, p.glow, s.lanternPosition);

    // Props for load: rings of houses and trees around the board.
    for (int i = 0; i < options.extraProps; ++i) {
        // Integer division gives the ring, with 24 props in each. Prop 30 is in ring 1 at radius
        // 32, slot 6, a quarter turn round. The first ring, at 26, clears the board, whose corners
        // lie about 21 out.
        float ring = 26.0f + 6.0f * float(i / 24);
        // The small extra turn per ring keeps props from lining up in spokes.
        float a = float(i % 24) / 24.0f * 6.2831853f + float(i / 24) * 0.13f;
        Vec3 at(std::cos(a) * ring, 0.0f, std::sin(a) * ring);
        if (i % 3 == 0) {
            House(scene, &root, p, m, at, float(i) * 37.0f, i % 2 == 0);
        } else {
            Tree(scene, &root, p, m, at, 0.8f + 0.1f * float(i % 4), i % 2 == 0);
        }
    }

    if (options.particleSystems > 0)
        s.sparks = &Sparks(scene, &root, s.lanternPosition + Vec3(0, 0.8f, 0));
    // The smoke belongs to the chimney of the house at {0, 0, 10}. Its offset of 0.9 in x and z,
    // turned by -8 degrees, becomes about 0.77 and 1.02, and 5.9 is just above the chimney's top
    // at 5.7. Move or turn that house and this must follow.
    if (options.particleSystems > 1)
        s.smoke = &Smoke(scene, &root, {0.77f, 5.9f, 11.0f});
    // A count of 5 adds three more spark emitters, for i = 2, 3 and 4, on a circle of radius 18.
    // They are not returned in the Showcase.
    for (int i = 2; i < options.particleSystems; ++i) {
        float a = float(i) * 1.7f;
        Sparks(scene, &root, {std::cos(a) * 18.0f, 1.5f, std::sin(a) * 18.0f});
    }

    SceneObject& cam = scene.Create("Main Camera", &root);
    cam.transform().SetPosition({-32.0f, 17.0f, -42.0f});
    // Comes after the position is set, since the direction to look in depends on it.
    cam.transform().LookAt({0.0f, 2.5f, 0.0f});
    auto& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 400.0f;
    camera.SetMain(true);
    s.camera = &camera;

    SceneObject& volume = scene.Create("Post", &root);
    auto& v = volume.AddComponent<PostVolume>();
    auto& bloom = v.profile->Add<Bloom>();
    bloom.intensity.Override(0.7f);
    bloom.threshold.Override(1.0f);
    bloom.scatter.Override(0.7f);
    auto& vignette = v.profile->Add<Vignette>();
    vignette.intensity.Override(0.22f);
    auto& adjust = v.profile->Add<ColorAdjustments>();
    adjust.contrast.Override(8.0f);
    adjust.saturation.Override(6.0f);
    adjust.postExposure.Override(0.0f);
    v.profile->Add<Tonemapping>().mode.Override(TonemapMode::Aces);
    auto& dof = v.profile->Add<DepthOfField>();
    // The far corner of the board is about 75 from the camera, so the blur begins just behind it.
    dof.gaussianStart.Override(80.0f);
    dof.gaussianEnd.Override(220.0f);
    auto& grain = v.profile->Add<FilmGrain>();
    grain.intensity.Override(0.15f);
    // The volume is built in full and then switched off, so the returned pointer is set either
    // way.
    if (!options.post)
        volume.SetActive(false);
    s.volume = &v;
    return s;
}

}  // namespace eng
