#pragma once
// Keeps copies of the floating text and the floating coin ready under itself, hands out an
// idle one (making another when all are busy) and starts it rising above a point.

#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/templates.h"

class GameFloatingCoin;
class GameFloatingText;

class GamePool : public eng::Component {
public:
    // How far above the given point a text or coin starts.
    static constexpr float kStartHeight = 1.0f;

    // One copy of a pool, with whether it still exists.
    template <typename T>
    struct Pooled {
        T* item = nullptr;
        eng::LifeHandle alive;
    };

    // Scene data.
    eng::TemplateRef floatingText;
    eng::TemplateRef floatingCoin;
    int amount = 5;

    // Each returns the copy it started, or null without a template.
    GameFloatingText* MakeFloatText(const std::string& id, std::string scoreText,
                                    eng::Vec3 worldPosition, float delay);
    GameFloatingCoin* MakeFloatCoin(const std::string& id, eng::Vec3 worldPosition, float delay);

    const std::vector<Pooled<GameFloatingText>>& PoolText() const { return poolText_; }
    const std::vector<Pooled<GameFloatingCoin>>& PoolCoin() const { return poolCoin_; }

protected:
    void Awake() override;

private:
    template <typename T>
    T* MakeCopy(const eng::TemplateRef& ref, std::vector<Pooled<T>>& pool);
    template <typename T>
    T* Take(const eng::TemplateRef& ref, std::vector<Pooled<T>>& pool, eng::Vec3 worldPosition);

    std::vector<Pooled<GameFloatingText>> poolText_;
    std::vector<Pooled<GameFloatingCoin>> poolCoin_;
};
