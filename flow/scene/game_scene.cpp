#include "flow/scene/game_scene.h"

#include <memory>
#include <optional>
#include <vector>

#include "board/cell_layout.h"
#include "board/game_grid.h"
#include "board/templates/board_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "flow/scene/game_systems_impl.h"
#include "flow/screens/logos_view_template.h"
#include "flow/screens/menu_view_templates.h"
#include "flow/views/game_running_view_template.h"
#include "framework/application/game_application.h"
#include "framework/application/game_logos_view.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/databases/game_resource_database.h"
#include "framework/databases/glyphs_database.h"
#include "framework/databases/light_database.h"
#include "framework/message/message_banner_builder.h"
#include "framework/message/messaging_system.h"
#include "framework/options/options_global_volume.h"
#include "framework/options/options_render_feature_toggler.h"
#include "framework/transitions/game_black_fade.h"
#include "framework/transitions/game_transition_animation.h"
#include "framework/transitions/game_white_fade.h"
#include "framework/transitions/transition_shader.h"
#include "world/art/icons.h"
#include "world/art/model.h"
#include "world/art/models.h"
#include "world/camera/camera_spots.h"
#include "world/camera/game_camera.h"
#include "world/camera/menu_showcase_placement.h"
#include "world/decorations/game_water.h"
#include "world/decorations/game_water_tile.h"
#include "world/effects/effect_templates.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"
#include "world/effects/grid_highlight_marker.h"
#include "world/lighting/day_night_look.h"
#include "world/lighting/lighting_looks.h"

namespace Game {

namespace {

using Vornhelm::Managers::GameApplication;

constexpr const char* kResourceDatabase = "Databases/GameResourceDatabase";
constexpr const char* kLightDatabase = "Databases/LightDatabase";
constexpr const char* kGlyphsDatabase = "Databases/GlyphsDatabase";
constexpr eng::Vec2 kReferenceResolution{1920.0f, 1080.0f};
// How the interface scales between width and height until the options say otherwise.
constexpr float kInterfaceMatch = 0.7f;
constexpr float kCoverFadeIn = 0.5f;
constexpr float kCoverFadeOut = 1.0f;

// An object that stays switched off until the whole scene is wired, as a scene loads.
eng::SceneObject& MakeRoot(eng::Scene& scene, const char* name) {
    eng::SceneObject& root = scene.Create(name);
    root.SetActive(false);
    return root;
}

// A full-screen interface object under the canvas.
eng::SceneObject& MakeFullScreen(eng::SceneObject& parent, const char* name) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::EnsureRect(object).Stretch();
    return object;
}

eng::ui::Canvas& MakeCanvas(eng::Scene& scene, const char* name, eng::ui::Canvas::RenderMode mode,
                            const eng::Camera* camera, int sortOrder) {
    eng::SceneObject& object = MakeRoot(scene, name);
    eng::ui::EnsureRect(object);
    auto& canvas = object.AddComponent<eng::ui::Canvas>();
    canvas.renderMode = mode;
    canvas.camera = camera;
    canvas.sortOrder = sortOrder;
    auto& scaler = object.AddComponent<eng::ui::CanvasScaler>();
    scaler.referenceResolution = kReferenceResolution;
    scaler.matchWidthOrHeight = kInterfaceMatch;
    return canvas;
}

// The first child of a canvas, so that views placed as its second child stay below
// whatever follows them.
void MakeBackLayer(eng::ui::Canvas& canvas) {
    eng::SceneObject& layer = MakeFullScreen(canvas.gameObject(), "Back");
    (void)layer;
}

Vornhelm::UI::GameBlackFade& MakeCover(eng::SceneObject& canvas) {
    eng::SceneObject& object = MakeFullScreen(canvas, "BlackFade");
    object.SetActive(false);
    auto& image = object.AddComponent<eng::ui::Image>();
    image.SetColor(eng::Color::Black());
    auto& group = object.AddComponent<eng::ui::CanvasGroup>();
    group.alpha = 0.0f;
    auto& fade = object.AddComponent<Vornhelm::UI::GameBlackFade>();
    fade.canvas = &group;
    fade.fadeInTime = kCoverFadeIn;
    fade.fadeOutTime = kCoverFadeOut;
    return fade;
}

Vornhelm::UI::GameWhiteFade& MakeFlash(eng::SceneObject& canvas) {
    eng::SceneObject& object = MakeFullScreen(canvas, "WhiteFlash");
    object.SetActive(false);
    object.AddComponent<eng::ui::Image>().SetColor(eng::Color::White());
    auto& group = object.AddComponent<eng::ui::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksPointer = false;
    auto& flash = object.AddComponent<Vornhelm::UI::GameWhiteFade>();
    flash.canvas = &group;
    return flash;
}

Vornhelm::UI::GameTransitionAnimation& MakeTransition(eng::SceneObject& canvas) {
    eng::SceneObject& object = MakeFullScreen(canvas, "Transition");
    object.SetActive(false);
    auto& image = object.AddComponent<eng::ui::Image>();
    image.SetColor({0.1f, 0.2f, 0.15f, 1.0f});
    image.SetMaterial(Vornhelm::UI::MakeTransitionMaterial());
    auto& transition = object.AddComponent<Vornhelm::UI::GameTransitionAnimation>();
    transition.image = &image;
    return transition;
}

// The audio manager with its two long-running channels, and the sound bank that gives it
// its records once they are made.
Vornhelm::Audio::GameSoundBank& MakeAudio(eng::Scene& scene) {
    eng::SceneObject& root = MakeRoot(scene, "Audio");
    eng::SceneObject& music = scene.Create("Music", &root);
    auto& musicSource = music.AddComponent<eng::AudioSource>();
    musicSource.SetLoop(true);
    eng::SceneObject& ambience = scene.Create("Ambience", &root);
    auto& ambienceSource = ambience.AddComponent<eng::AudioSource>();
    ambienceSource.SetLoop(true);

    auto& manager = root.AddComponent<Vornhelm::Audio::GameAudioManager>();
    manager.gameMusicAudioSource = &musicSource;
    manager.ambienceMusicAudioSource = &ambienceSource;
    auto& bank = root.AddComponent<Vornhelm::Audio::GameSoundBank>();
    bank.audioManager = &manager;
    return bank;
}

Vornhelm::Options::OptionsGlobalVolume& MakePostProcessing(eng::Scene& scene) {
    eng::SceneObject& root = MakeRoot(scene, "PostProcessing");
    auto& volume = root.AddComponent<eng::PostVolume>();
    eng::PostProfile& profile = *volume.profile;
    auto& bloom = profile.Add<eng::Bloom>();
    bloom.intensity.Override(0.5f);
    auto& vignette = profile.Add<eng::Vignette>();
    vignette.intensity.Override(0.22f);
    auto& lens = profile.Add<eng::LensDistortion>();
    lens.active = false;
    auto& grain = profile.Add<eng::FilmGrain>();
    grain.active = false;
    auto& colors = profile.Add<eng::ColorAdjustments>();
    colors.contrast.Override(20.0f);
    colors.saturation.Override(-5.0f);
    auto& depth = profile.Add<eng::DepthOfField>();
    depth.gaussianStart.Override(120.0f);
    depth.gaussianEnd.Override(170.0f);
    profile.Add<eng::Tonemapping>();
    return root.AddComponent<Vornhelm::Options::OptionsGlobalVolume>();
}

// What the editor would have put in the resource database: the board's templates, the
// menu camera spots, the power-up icons (the same art as the power-up bar's) and the fonts.
// Filled as the asset is made, so its load hook sees it complete.
std::unique_ptr<eng::DataAsset> MakeResourceDatabase() {
    auto database = std::make_unique<Vornhelm::Databases::GameResourceDatabase>();
    Grid::Templates::FillResourceDatabase(*database);
    Utils::FillCameraMenuPositions(database->cameraMenuPositions);
    using Vornhelm::Art::PowerUpIcon;
    using Vornhelm::Art::PowerUpIconSprite;
    database->movePowerUpIcon = PowerUpIconSprite(PowerUpIcon::Move);
    database->deletePowerUpIcon = PowerUpIconSprite(PowerUpIcon::Delete);
    database->levelUpPowerUpIcon = PowerUpIconSprite(PowerUpIcon::LevelUp);
    database->mergePowerUpIcon = PowerUpIconSprite(PowerUpIcon::Merge);
    eng::FontLibrary& fonts = eng::FontLibrary::Instance();
    database->clearFont = fonts.Body();
    database->clearFontAsia = fonts.Asian();
    database->clearFontKorean = fonts.Korean();
    return database;
}

// The sea, laid by the water tool in tiles of one shared model: wide enough to stay under
// every view of the board and of the menus, wherever the island has moved to.
constexpr const char* kWaterTile = "World/WaterTile";
constexpr float kWaterTileSize = 600.0f;
constexpr int kWaterTiles = 3;
// The sea lies a little below the tiles' tops, so the island's cliffs stand out of it.
constexpr float kSeaLevel = -1.5f;

void RegisterWaterTile(eng::Templates& templates) {
    auto model = std::make_shared<std::optional<Vornhelm::Art::Model>>();
    templates.Register(kWaterTile, [model](eng::SceneObject& root) {
        if (!*model)
            *model = Vornhelm::Art::WaterTileModel(kWaterTileSize);
        Vornhelm::Art::Instantiate(**model, root);
        root.AddComponent<GameWaterTile>();
    });
}

void MakeSea(eng::Scene& scene) {
    eng::SceneObject& water = MakeRoot(scene, "Water");
    auto& tool = water.AddComponent<GameWater>();
    tool.tilePrefab = kWaterTile;
    tool.columns = kWaterTiles;
    tool.rows = kWaterTiles;
    tool.reflectionOffset = kSeaLevel;
    tool.GenerateWaterTiles();
    water.AddComponent<Utils::DayNightLook>();
}

void RegisterDatabases(eng::Engine& engine) {
    eng::DataAssets& assets = engine.assets();
    if (!assets.Contains(kResourceDatabase))
        assets.Register(kResourceDatabase, MakeResourceDatabase);
    if (!assets.Contains(kLightDatabase))
        assets.Register<Vornhelm::Databases::LightDatabase>(kLightDatabase);
    if (!assets.Contains(kGlyphsDatabase))
        assets.Register<Vornhelm::Databases::GlyphsDatabase>(kGlyphsDatabase);
}

}  // namespace

GameSceneObjects BuildGameScene(eng::Engine& engine, const GameSceneSettings& settings) {
    eng::ui::AddInterfaceModules(engine);
    eng::Scene& scene = engine.scene();

    // Templates the game instantiates (the board's and the running view's once the sounds
    // they keep exist, below).
    Vornhelm::UI::RegisterTransitionShader();
    UI::Screens::RegisterMenuViewTemplates(engine.templates());
    Vornhelm::Managers::RegisterVisualEffectTemplates(engine.templates());
    RegisterWaterTile(engine.templates());

    RegisterDatabases(engine);
    auto* database =
        engine.assets().Load<Vornhelm::Databases::GameResourceDatabase>(kResourceDatabase);

    // The application object comes first: its frame calls run before everything else's.
    eng::SceneObject& appObject = MakeRoot(scene, "GameApplication");
    auto& app = appObject.AddComponent<GameApplication>(
        std::make_unique<MarrowfenSystems>(settings.assetFolder + "/settings/games_service.json"));
    app.externalLinks =
        Vornhelm::Managers::ExternalLinks::Load(settings.assetFolder + "/settings/links.json");
    app.database = database;
    app.lightDatabase = engine.assets().Load<Vornhelm::Databases::LightDatabase>(kLightDatabase);
    if (app.lightDatabase)
        Lighting::FillLightDatabase(*app.lightDatabase);
    app.glyphsDatabase = engine.assets().Load<Vornhelm::Databases::GlyphsDatabase>(kGlyphsDatabase);
    if (eng::InputSystem* input = eng::InputSystem::Current())
        app.gameplayActions = input->FindMap("Gameplay");

    // Camera and sun.
    eng::SceneObject& cameraObject = MakeRoot(scene, "Main Camera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetMain(true);
    camera.fieldOfView = 45.0f;
    camera.farClipPlane = 1200.0f;
    cameraObject.transform().SetPosition({30.0f, 33.0f, -30.0f});
    cameraObject.transform().SetRotation(eng::EulerToQuat({38.0f, -45.0f, 0.0f}));
    cameraObject.AddComponent<GameCamera>();

    eng::SceneObject& sunObject = MakeRoot(scene, "Directional Light");
    auto& sun = sunObject.AddComponent<eng::Light>();
    sunObject.transform().SetRotation(eng::EulerToQuat({50.0f, -30.0f, 0.0f}));
    app.directionalLight = &sun;
    eng::RenderSystem* render = eng::RenderSystem::Get();
    if (render && app.lightDatabase)
        Lighting::ApplyDayScene(render->settings(), sun, *app.lightDatabase);

    // Look and sound.
    app.optionsGlobalVolume = &MakePostProcessing(scene);
    eng::SceneObject& features = MakeRoot(scene, "RenderFeatures");
    auto& toggler = features.AddComponent<Vornhelm::Options::OptionsRenderFeatureToggler>();
    if (render)
        toggler.crtEffectFeature.feature = &render->settings().crt;
    app.optionsRenderFeatureToggler = &toggler;
    // The sounds are synthesised from the moment the scene is switched on; the items and the
    // reward panel keep the library their clips arrive in.
    Vornhelm::Audio::GameSoundBank& soundBank = MakeAudio(scene);
    app.soundBank = &soundBank;
    UI::Screens::RegisterGameRunningViewTemplates(engine.templates(), soundBank.Library());
    Grid::Templates::RegisterBoardTemplates(engine.templates(), soundBank.Library());

    // The board and its effects.
    eng::SceneObject& boardObject = MakeRoot(scene, "Board");
    auto& layout = boardObject.AddComponent<Grid::CellLayout>();
    auto& highlight = boardObject.AddComponent<GameGridHighlight>();
    Vornhelm::Managers::BuildGridHighlightMarker(highlight);
    auto& grid = boardObject.AddComponent<Grid::GameGrid>();
    grid.tilePrefab = Grid::Templates::kTile;
    grid.grid = &layout;
    grid.gridHighlight = &highlight;
    app.gridManager = &grid;
    // The tiles, their cliffs and the quest markers wear the day or night look themselves
    // (their templates carry it), as do the items on them.
    auto& effects = MakeRoot(scene, "VisualEffects")
                        .AddComponent<Vornhelm::Managers::GameVisualEffectManager>();
    // Read when the scene is switched on below, which builds the pools.
    effects.visualEffectsParticles = Vornhelm::Managers::DefaultVisualEffectTable();

    // The world around the board.
    eng::SceneObject& showcase = MakeRoot(scene, "MenuShowcase");
    Vornhelm::Art::BuildMenuShowcase(showcase);
    app.menuShowcase = &showcase;
    showcase.AddComponent<Utils::DayNightLook>();
    auto& placement = showcase.AddComponent<Utils::MenuShowcasePlacement>();
    placement.board = &boardObject;
    if (database)
        placement.spots = &database->cameraMenuPositions;
    MakeSea(scene);

    // The interface: views whose isOverlay is set go on the screen-space canvas, the others
    // on the overlay canvas, which also carries the launch overlays on top.
    eng::ui::Canvas& screenSpace = MakeCanvas(
        scene, "CanvasScreenSpace", eng::ui::Canvas::RenderMode::ScreenSpaceCamera, &camera, 0);
    MakeBackLayer(screenSpace);
    eng::ui::Canvas& overlay =
        MakeCanvas(scene, "CanvasOverlay", eng::ui::Canvas::RenderMode::Overlay, nullptr, 0);
    app.canvasScreenSpace = &screenSpace;
    app.canvasOverlay = &overlay;
    eng::SceneObject& overlayObject = overlay.gameObject();
    app.logosView = &UI::Screens::BuildLogosView(overlayObject);
    eng::SceneObject& messages = MakeFullScreen(overlayObject, "Messages");
    messages.SetActive(false);
    app.messagingSystem = &messages.AddComponent<Vornhelm::Message::MessagingSystem>();
    app.messagingSystem->message = &Vornhelm::Message::BuildMessageBanner(messages);
    {
        using Vornhelm::Art::MessageIconSprite;
        using Vornhelm::Message::MessageType;
        using ArtIcon = Vornhelm::Art::MessageIcon;
        app.messagingSystem->iconsList = {
            {MessageIconSprite(ArtIcon::Error), MessageType::Error},
            {MessageIconSprite(ArtIcon::Success), MessageType::Success},
            {MessageIconSprite(ArtIcon::Notification), MessageType::Notification},
            {MessageIconSprite(ArtIcon::Achievement), MessageType::Achievement},
        };
    }
    app.transition = &MakeTransition(overlayObject);
    app.whiteFade = &MakeFlash(overlayObject);
    app.fade = &MakeCover(overlayObject);

    // Everything wired: switch the scene on, the application object first.
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (eng::SceneObject* root = scene.Root(i))
            root->SetActive(true);
    }
    if (eng::ui::UiSystem* ui = eng::ui::UiSystem::Current())
        ui->LayoutCanvases();
    return {&app, &camera, &soundBank};
}

}  // namespace Game
