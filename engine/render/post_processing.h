#pragma once
// Post-processing settings: a profile holds optional effect overrides (bloom, vignette,
// lens distortion, film grain, colour adjustments, depth of field, tonemapping). Each
// effect has an active flag and parameters that remember whether they were overridden;
// a profile without an effect leaves it off. Values are read every frame, so changing
// them at run time takes effect on the next picture.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/math.h"

namespace eng {

template <typename T>
struct PostParam {
    T value{};
    bool overrideState = false;

    PostParam() = default;
    PostParam(T v) : value(v) {}
    void Override(T v) {
        value = v;
        overrideState = true;
    }
    operator T() const { return value; }
};

struct PostEffect {
    virtual ~PostEffect() = default;
    bool active = true;
};

struct Bloom : PostEffect {
    PostParam<float> intensity{0.6f};
    // Brightness (linear, after exposure) where glow starts.
    PostParam<float> threshold{0.9f};
    // How far the glow spreads, 0..1.
    PostParam<float> scatter{0.7f};
    PostParam<Color> tint{Color::White()};
};

struct Vignette : PostEffect {
    PostParam<float> intensity{0.25f};
    PostParam<float> smoothness{0.4f};
    PostParam<Color> color{Color::Black()};
    PostParam<Vec2> center{Vec2(0.5f, 0.5f)};
};

struct LensDistortion : PostEffect {
    // -1..1; negative pinches toward the centre (barrel), positive bulges.
    PostParam<float> intensity{-0.3f};
    PostParam<float> scale{1.0f};
};

struct FilmGrain : PostEffect {
    PostParam<float> intensity{0.3f};
    // How much brighter areas hide the grain, 0..1.
    PostParam<float> response{0.8f};
};

struct ColorAdjustments : PostEffect {
    // Exposure in stops, before tonemapping.
    PostParam<float> postExposure{0.0f};
    // -100..100.
    PostParam<float> contrast{0.0f};
    PostParam<float> saturation{0.0f};
    PostParam<Color> colorFilter{Color::White()};
};

enum class DepthOfFieldMode { Off, Gaussian };

struct DepthOfField : PostEffect {
    PostParam<DepthOfFieldMode> mode{DepthOfFieldMode::Gaussian};
    // Distance from the camera where blurring starts and where it is full.
    PostParam<float> gaussianStart{10.0f};
    PostParam<float> gaussianEnd{30.0f};
    // Blur radius at full strength, in multiples of a base radius, 0.5..1.5.
    PostParam<float> gaussianMaxRadius{1.0f};
};

enum class TonemapMode { None, Neutral, Aces };

struct Tonemapping : PostEffect {
    PostParam<TonemapMode> mode{TonemapMode::Aces};
};

class PostProfile {
public:
    static std::shared_ptr<PostProfile> Create() { return std::make_shared<PostProfile>(); }

    // The override of this type, or nullptr when the profile has none.
    template <typename T>
    T* TryGet() const {
        for (const auto& e : effects_) {
            if (auto* t = dynamic_cast<T*>(e.get()))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    bool Has() const {
        return TryGet<T>() != nullptr;
    }
    // Adds the override (or returns the one there).
    template <typename T>
    T& Add() {
        if (T* t = TryGet<T>())
            return *t;
        effects_.push_back(std::make_unique<T>());
        return static_cast<T&>(*effects_.back());
    }
    template <typename T>
    void Remove() {
        std::erase_if(effects_, [](const auto& e) { return dynamic_cast<T*>(e.get()) != nullptr; });
    }

private:
    std::vector<std::unique_ptr<PostEffect>> effects_;
};

// The CRT look (curved screen, scan lines, colour mask) is a separate pass of the
// pipeline, switched on and off as a whole.
struct CrtSettings {
    bool active = false;
    float curvature = 0.12f;
    float scanlines = 0.35f;
    float mask = 0.25f;
};

// The effects the renderer applies to one picture, as plain values.
struct PostSettings {
    bool bloom = false;
    float bloomIntensity = 0, bloomThreshold = 1, bloomScatter = 0.7f;
    Color bloomTint = Color::White();
    bool vignette = false;
    float vignetteIntensity = 0, vignetteSmoothness = 0.4f;
    Color vignetteColor = Color::Black();
    Vec2 vignetteCenter{0.5f};
    bool lensDistortion = false;
    float distortionIntensity = 0, distortionScale = 1;
    bool filmGrain = false;
    float grainIntensity = 0, grainResponse = 0.8f;
    bool colorAdjust = false;
    float postExposure = 0, contrast = 0, saturation = 0;
    Color colorFilter = Color::White();
    bool depthOfField = false;
    float dofStart = 10, dofEnd = 30, dofMaxRadius = 1;
    TonemapMode tonemap = TonemapMode::None;
    CrtSettings crt;

    // Whatever the profile holds and has active; nullptr gives no effects.
    static PostSettings From(const PostProfile* profile, const CrtSettings& crt);
    bool AnyEffect() const {
        return bloom || vignette || lensDistortion || filmGrain || colorAdjust || depthOfField ||
               tonemap != TonemapMode::None || crt.active;
    }
};

}  // namespace eng
