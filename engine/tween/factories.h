#pragma once
// Making tweens: a value driven through a getter and a setter, a sequence, and the punch and
// shake helpers. Each is added to the current tween engine and starts at its next update;
// without a current engine the handle comes back empty.

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng::tween {

template <typename T>
concept Value = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Quat> || std::same_as<T, Color>;

template <typename T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

// The value's type is taken from end; getter and setter adapt to it.
template <typename T>
using Getter = std::type_identity_t<std::function<T()>>;
template <typename T>
using Setter = std::type_identity_t<std::function<void(T)>>;

// From the value the getter reads when the tween starts to end, with the default ease.
// Rotations take the shorter way round (spherical blend).
template <Value T>
Tween To(Getter<T> get, Setter<T> set, T end, float duration);

// An empty sequence, linear unless given an ease.
eng::Sequence Sequence();

// Swings away toward start + strength and back, `vibrato` times, dying away; elasticity
// (0..1) is how far each swing goes past the start on the way back. Linear unless given an
// ease; ends exactly on the start value.
template <Vector V>
Tween Punch(Getter<V> get, Setter<V> set, V strength, float duration, int vibrato = 10,
            float elasticity = 1.0f);

// Jolts about the start value `vibrato` times, each at most `strength` per axis, each
// turned from the reverse of the one before by up to `randomness` degrees; fadeOut lets the
// jolts shrink to nothing, snapping rounds values to whole numbers. Linear unless given an
// ease; ends exactly on the start value. Random draws come from the engine's seeded source.
template <Vector V>
Tween Shake(Getter<V> get, Setter<V> set, V strength, float duration, int vibrato = 10,
            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace eng::tween
