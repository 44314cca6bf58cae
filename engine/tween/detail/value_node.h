#pragma once
// Tweens of one value through a getter and a setter: the plain "to" tween, the punch (a
// swing about the start that dies away) and the shake (random jolts about the start).

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/detail/node.h"

namespace eng::tweening {

// Blend between a and b; t may leave 0..1 for overshooting eases.
inline float Mix(float a, float b, double t) {
    return a + (b - a) * static_cast<float>(t);
}
inline double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(const Vec2& a, const Vec2& b, double t) {
    return a + (b - a) * float(t);
}
inline Vec3 Mix(const Vec3& a, const Vec3& b, double t) {
    return a + (b - a) * float(t);
}
inline Quat Mix(const Quat& a, const Quat& b, double t) {
    return glm::slerp(a, b, float(t));
}
inline Color Mix(const Color& a, const Color& b, double t) {
    return Lerp(a, b, float(t));
}

template <typename T>
class ValueNode final : public Node {
public:
    ValueNode(TweenEngine& engine, std::function<T()> get, std::function<void(T)> set, T end,
              Micros duration)
        : Node(engine, false),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          duration_(duration) {}

    double LoopLength() override { return static_cast<double>(duration_); }

protected:
    void Capture() override { start_ = get_(); }
    void Render(double) override { set_(Mix(start_, end_, eased)); }
    void RenderEnd() override { set_(end_); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    Micros duration_;
};

// Offsets about the start value, as a function of eased progress; zero at both ends.
template <typename V>
class WaveNode final : public Node {
public:
    using Shape = std::function<V(double)>;
    WaveNode(TweenEngine& engine, std::function<V()> get, std::function<void(V)> set, Shape shape,
             Micros duration, bool snap)
        : Node(engine, false),
          get_(std::move(get)),
          set_(std::move(set)),
          shape_(std::move(shape)),
          duration_(duration),
          snap_(snap) {}

    double LoopLength() override { return static_cast<double>(duration_); }

protected:
    void Capture() override { start_ = get_(); }
    void Render(double) override {
        V value = start_ + shape_(eased);
        if (snap_) {
            value = glm::round(value);
        }
        set_(value);
    }
    void RenderEnd() override { set_(start_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    Shape shape_;
    V start_{};
    Micros duration_;
    bool snap_;
};

}  // namespace eng::tweening
